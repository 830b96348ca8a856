#pragma once

// Enters every built-in family into the dispatcher's name table. Called
// once at start-up (NVRHooks::installAll) before any evaluation.
void registerBuiltins();
