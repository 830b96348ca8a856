#pragma once

// Sine, cosine and tangent of an angle in degrees, exact at multiples of
// 90 degrees (sind(180) is 0, tand(90) is Inf) as the language defines them.
class DegreeFunctions
{
public:
    static double sind(double degrees);
    static double cosd(double degrees);
    static double tand(double degrees);

    // The angle reduced to [0, 360).
    static double reduced(double degrees);
};
