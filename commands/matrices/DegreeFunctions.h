#pragma once

// Sine, cosine and tangent of an angle in degrees, exact wherever the answer
// is 0, +-1/2, +-1 or +-Inf (sind(180) is 0, sind(30) is 0.5, tand(45) is 1,
// tand(90) is Inf) as the language defines them.
class DegreeFunctions
{
public:
    static double sind(double degrees);
    static double cosd(double degrees);
    static double tand(double degrees);

    // The angle reduced to [0, 360).
    static double reduced(double degrees);
};
