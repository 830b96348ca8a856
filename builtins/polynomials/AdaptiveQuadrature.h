#pragma once

#include <QString>

#include <functional>
#include <vector>

// Global adaptive Gauss–Kronrod (G7/K15) integration over [a, b].
class AdaptiveQuadrature {
public:
    // Fills values with f at every node; false with *error set on failure.
    using Integrand = std::function<bool(const std::vector<double>& nodes, std::vector<double>* values,
                                         QString* error)>;
    // Called between panels; false stops the integration.
    using KeepGoing = std::function<bool()>;

    enum Outcome { Converged, PanelLimit, NonFinite, Failed, Stopped };

    struct Answer {
        double value = 0.0;
        double errorEstimate = 0.0;
        int panels = 0;
        Outcome outcome = Failed;
        QString error;
    };

    static constexpr int kMaxPanels = 2000;

    static Answer integrate(const Integrand& f, double a, double b, double tol, const KeepGoing& keepGoing);
};
