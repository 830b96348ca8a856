#pragma once

// The optimisation family: option structs, root finding, minimisers,
// constrained and linear/quadratic programs, equations and least squares.
class OptimisationBuiltins {
public:
    static void registerAll();
};
