#pragma once

// Gives the core's text evaluators their grammar path.
class LanguageHooks {
public:
    static void install();
};
