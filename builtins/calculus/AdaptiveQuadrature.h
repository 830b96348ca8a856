#pragma once

#include <QString>

#include <functional>
#include <vector>

// Global adaptive Gauss–Kronrod (G7/K15) integration over [a, b]; either
// end may be infinite (mapped onto a finite variable).
class AdaptiveQuadrature {
public:
    // Fills values with f at every node; false with *error set on failure.
    using Integrand = std::function<bool(const std::vector<double>& nodes, std::vector<double>* values,
                                         QString* error)>;
    // Called between panels; false stops the integration.
    using KeepGoing = std::function<bool()>;

    enum Outcome { Converged, PanelLimit, NonFinite, Failed, Stopped };

    // Done when the error estimate is at most max(absolute, relative * |value|).
    struct Tolerance {
        double absolute = 1e-10;
        double relative = 0.0;
    };

    struct Answer {
        double value = 0.0;
        double errorEstimate = 0.0;
        int panels = 0;
        Outcome outcome = Failed;
        QString error;
    };

    static constexpr int kMaxPanels = 2000;

    static Answer integrate(const Integrand& f, double a, double b, const Tolerance& tol,
                            const KeepGoing& keepGoing = {}, int maxPanels = kMaxPanels);

private:
    static Answer integrateFinite(const Integrand& f, double a, double b, const Tolerance& tol,
                                  const KeepGoing& keepGoing, int maxPanels);
};
