#pragma once

// Installs every hook through which a lower layer reaches a higher one.
// Runs once before anything evaluates: at application start-up and in every
// test and benchmark main. Installing again is harmless.
class NVRHooks
{
public:
    static void installAll();

private:
    static void installApplicationServices();
    static void installFigureDisplay();
};
