/*
 * Minimises c'x with some variables restricted to whole numbers, by depth-first branch and bound.
 * Each node is a copy of the constraints with tighter bounds, kept on an explicit stack; its
 * relaxation is solved by SimplexLp and then dropped, taken as the best solution so far, or split
 * in two. The best value found prunes later nodes.
 */
#include "builtins/optimisation/IntegerLp.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kIntegerTol = 1e-6;
constexpr int kPivotsPerNode = 100000;

// The objective takes whole values only: whole coefficients on integer
// variables and none on the others.
bool wholeObjective(const Eigen::VectorXd& c, const std::vector<int>& integers)
{
    std::vector<bool> integral(static_cast<std::size_t>(c.size()), false);
    for (int j : integers)
        integral[static_cast<std::size_t>(j)] = true;
    for (Eigen::Index j = 0; j < c.size(); ++j) {
        const bool whole = std::isfinite(c(j)) && c(j) == std::round(c(j));
        if (c(j) != 0.0 && (!integral[static_cast<std::size_t>(j)] || !whole))
            return false;
    }
    return true;
}

}  // namespace

IntegerLp::Outcome IntegerLp::solve(const Eigen::VectorXd& c, const LinearConstraints& cons,
                                    const std::vector<int>& integers, int maxNodes)
{
    Outcome out;
    double best = std::numeric_limits<double>::infinity();
    bool found = false;
    LinearConstraints root = cons;
    // Integer variables take integral bounds from the start.
    for (int j : integers) {
        // Bounds of 0.2 and 3.7 become 1 and 3. The tolerance keeps a bound such as 2.0000001 at 2
        // instead of moving it up to 3.
        root.lb(j) = std::ceil(root.lb(j) - kIntegerTol);
        root.ub(j) = std::floor(root.ub(j) + kIntegerTol);
    }
    // A whole objective bounds a node by the next whole value above its
    // relaxation; without it free integer variables branch without end.
    const bool whole = wholeObjective(c, integers);
    std::vector<LinearConstraints> stack{root};
    while (!stack.empty()) {
        if (out.nodes >= maxNodes) {
            out.status = SimplexLp::Limit;
            // At the node limit the best point so far is returned if there is one, otherwise the
            // origin clamped by the constraints.
            if (found)
                return out;
            out.x = cons.clamp(Eigen::VectorXd::Zero(c.size()));
            return out;
        }
        const LinearConstraints node = std::move(stack.back());
        stack.pop_back();
        ++out.nodes;
        bool empty = false;
        // Rounding or branching can cross the bounds: 2.3 to 2.7 holds no whole number and becomes
        // 3 to 2.
        for (Eigen::Index j = 0; j < node.size(); ++j)
            empty = empty || node.lb(j) > node.ub(j);
        if (empty)
            continue;
        const SimplexLp::Outcome lp = SimplexLp::solve(c, node, kPivotsPerNode);
        if (lp.status == SimplexLp::Unbounded && out.nodes == 1) {
            out.status = SimplexLp::Unbounded;
            out.x = lp.x;
            return out;
        }
        if (lp.status != SimplexLp::Optimal)
            continue;
        const double value = c.dot(lp.x);
        const double bound = whole ? std::ceil(value - kIntegerTol) : value;
        // With a whole objective, a relaxation of 3.2 gives the bound 4 and is dropped once best
        // is 4. While best is infinite, the right side is infinity minus infinity, a NaN, so the
        // comparison is false and nothing is pruned.
        if (bound >= best - 1e-9 * (1 + std::abs(best)))
            continue;
        int branch = -1;
        double widest = kIntegerTol;
        for (int j : integers) {
            // Distance to the nearest whole number, at most 0.5. The variable furthest from whole
            // is branched on; when none exceeds the tolerance, the point counts as integral.
            const double frac = std::abs(lp.x(j) - std::round(lp.x(j)));
            if (frac > widest) {
                widest = frac;
                branch = j;
            }
        }
        if (branch < 0) {
            best = value;
            found = true;
            out.x = lp.x;
            for (int j : integers)
                out.x(j) = std::round(out.x(j));
            continue;
        }
        LinearConstraints down = node;
        // For a value of 2.3 the two nodes have upper bound 2 and lower bound 3, which cuts off
        // the current point but no whole value.
        down.ub(branch) = std::floor(lp.x(branch));
        LinearConstraints up = node;
        up.lb(branch) = std::ceil(lp.x(branch));
        // The side nearer the relaxation is explored first.
        if (lp.x(branch) - std::floor(lp.x(branch)) < 0.5) {
            // The stack is last in, first out, so the side to explore first is pushed second.
            stack.push_back(std::move(up));
            stack.push_back(std::move(down));
        } else {
            stack.push_back(std::move(down));
            stack.push_back(std::move(up));
        }
    }
    out.status = found ? SimplexLp::Optimal : SimplexLp::Infeasible;
    if (!found)
        out.x = cons.clamp(Eigen::VectorXd::Zero(c.size()));
    return out;
}
