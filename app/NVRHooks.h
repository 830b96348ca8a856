#pragma once

// Installs every hook through which a lower layer reaches a higher one.
// Called once at start-up and by the test and benchmark mains, before any
// evaluator is created.
class NVRHooks {
public:
    static void installAll();
};
