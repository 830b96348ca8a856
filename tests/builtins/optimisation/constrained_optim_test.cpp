#include "../BuiltinCaseTables.h"

// Constrained minima, minimax and goal attainment. Expected values from
// scipy.optimize.minimize(method='SLSQP') under /usr/bin/python3 (minimax
// and goal attainment as min t subject to F(x) - weight t <= goal), or
// exact.

namespace {

using builtincases::ErrorCase;
using builtincases::FieldCase;
using builtincases::OutputsCase;
using builtincases::ValueCase;

#define F12_ "@(x) (x(1)-1)^2 + (x(2)-2)^2"
#define ROSEN_ "@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2"
#define MINIMAX_ "@(x) [2*x(1)^2+x(2)^2-48*x(1)-40*x(2)+304; -x(1)^2-3*x(2)^2; x(1)+3*x(2)-18; -x(1)-x(2); x(1)+x(2)-8]"
#define GOAL_ "@(x) [x(1)^2+x(2)^2, (x(1)-2)^2+(x(2)-1)^2]"

NVR_VALUE_TABLE(ConstrainedMinima,
    // x1 + x2 <= 1 -> [0, 1] (exact; SLSQP agrees)
    ValueCase{"fmincon(" F12_ ", [0 0], [1 1], 1)", {{0, 1}}, 1e-6},
    // x1 = x2 -> [1.5, 1.5]
    ValueCase{"fmincon(" F12_ ", [0; 0], [], [], [1 -1], 0)", {{1.5}, {1.5}}, 1e-6},
    // bounds [0, 0.5] x [0, 1] -> [0.5, 1]
    ValueCase{"fmincon(" F12_ ", [0 0], [], [], [], [], [0 0], [0.5 1])", {{0.5, 1}}, 1e-6},
    // An infeasible start is moved into the feasible set first.
    ValueCase{"fmincon(" F12_ ", [5 5], [], [], [], [], [0 0], [0.5 1])", {{0.5, 1}}, 1e-6},
    // Rosenbrock with x1 + 2 x2 <= 1, 0 <= x1 <= 1, -0.5 <= x2 <= 2 -> [0.50220271769407, 0.24889864115296476]
    ValueCase{"fmincon(" ROSEN_ ", [0 0], [1 2], 1, [], [], [0 -0.5], [1 2])",
              {{0.50220271769407, 0.24889864115296476}}, 1e-5},
    // max x1 x2 x3 with 0 <= x1 + 2 x2 + 2 x3 <= 72 -> [24, 12, 12] (exact)
    ValueCase{"fmincon(@(x) -x(1)*x(2)*x(3), [10 10 10], [1 2 2; -1 -2 -2], [72; 0])", {{24, 12, 12}}, 1e-5},
    // The nonlinear-constraint place may be [] before the options.
    ValueCase{"fmincon(" F12_ ", [0 0], [1 1], 1, [], [], [], [], [], optimset('TolX', 1e-8))", {{0, 1}}, 1e-7},
    ValueCase{"fseminf(" F12_ ", [0 0], [1 1], 1)", {{0, 1}}, 1e-6},
    ValueCase{"fmincon(@(x) (x-3)^2, 0, [], [], [], [], -1, 2)", {{2}}, 1e-7});

NVR_VALUE_TABLE(MinimaxAndGoals,
    // min t s.t. F(x) <= t -> [4, 4], max F = 0
    ValueCase{"fminimax(" MINIMAX_ ", [0.1 0.1])", {{4, 4}}, 1e-5},
    // F = [(x-1)^2, (x+2)^2] -> x = -0.5
    ValueCase{"fminimax(@(x) [(x-1)^2, (x+2)^2], 0)", {{-0.5}}, 1e-6},
    // goal [1 1], weight [1 1] -> [1, 0.5]; weights [1 2], goal [1 2] -> [0.8284271263465687, 0.41421355917234925]
    ValueCase{"fgoalattain(" GOAL_ ", [0 0], [1 1], [1 1])", {{1, 0.5}}, 1e-5},
    ValueCase{"fgoalattain(" GOAL_ ", [0 0], 1, 1)", {{1, 0.5}}, 1e-5},
    ValueCase{"fgoalattain(" GOAL_ ", [0 0], [1 2], [1 2])", {{0.8284271263465687, 0.41421355917234925}}, 1e-5});

NVR_OUTPUTS_TABLE(ConstrainedOutputs,
    OutputsCase{"[x, fval, flag] = fmincon(" F12_ ", [0 0], [1 1], 1)", {"x", "fval", "flag"},
                {{{0, 1}}, {{2}}, {{1}}}, 1e-6},
    OutputsCase{"[x, fval, maxf, flag] = fminimax(" MINIMAX_ ", [0.1 0.1])", {"fval", "maxf", "flag"},
                {{{0}, {-64}, {-2}, {-8}, {0}}, {{0}}, {{1}}}, 1e-5},
    OutputsCase{"[x, fval, gamma, flag] = fgoalattain(" GOAL_ ", [0 0], [1 2], [1 2])", {"fval", "gamma", "flag"},
                {{{0.857864376269059}, {1.7157287525380853}}, {{-0.14213562373109234}}, {{1}}}, 1e-5},
    // Constraints that no point satisfies: exit flag -2.
    OutputsCase{"[x, fval, flag] = fmincon(" F12_ ", [0 0], [1 1; -1 -1], [1; -3])", {"flag"}, {{{-2}}}},
    OutputsCase{"[x, fval, flag] = fmincon(" ROSEN_ ", [-1.2 1], [], [], [], [], [], [], [], optimset('MaxIter', 2))",
                {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, flag] = fmincon(" ROSEN_ ", [-1.2 1], [], [], [], [], [], [], [], optimset('MaxFunEvals', 20))",
                {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, mf, flag] = fminimax(" MINIMAX_ ", [0.1 0.1], [], [], [], [], [], [], optimset('MaxIter', 1))",
                {"flag"}, {{{0}}}});

NVR_ERROR_TABLE(ConstrainedMessages,
    ErrorCase{"fmincon(@(x) x)", 4, "fmincon函数需要至少2个参数: fmincon(fun, x0, ...)"},
    ErrorCase{"fminimax(@(x) x)", 4, "fminimax函数需要至少2个参数: fminimax(fun, x0, ...)"},
    ErrorCase{"fgoalattain(@(x) x)", 4, "fgoalattain函数需要至少2个参数: fgoalattain(fun, x0, ...)"},
    ErrorCase{"fseminf(@(x) x)", 4, "fseminf函数需要至少2个参数: fseminf(fun, x0, ...)"},
    ErrorCase{"fmincon(@(x) x, [])", 4, "x0必须是向量或标量"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [1 2 3], 1)", 4, "约束矩阵的列数必须与变量维度一致"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [1 2; 3 4], 1)", 4, "约束矩阵与向量维度不匹配"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [1 2], undefined_q)", 1, "Undefined function or variable 'undefined_q'"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [1 2], 'a')", 4, "b必须是列向量"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [], [], [], [], [0 0 0])", 4, "边界向量长度必须等于变量维度"},
    ErrorCase{"fmincon(@(x) sum(x), [1 2], [], [], [], [], [], [], @(x) x)", 4, "当前实现暂不支持nonlcon非线性约束"},
    ErrorCase{"fminimax(@(x) x, 1, [], [], [], [], [], [], optimset(), 5)", 4, "当前实现不支持nonlcon参数"},
    ErrorCase{"fminimax(@(x) x, 1, [], [], [], [], [], [], @(x) x, optimset())", 4, "当前实现不支持nonlcon参数"},
    ErrorCase{"fseminf(@(x) x, 1, [], [], [], [], [], [], optimset(), 5)", 4, "当前实现不支持semi结构"},
    ErrorCase{"fgoalattain(@(x) [x x x], 1, [1 2], 1)", 5, "goal向量长度与函数输出维度不匹配"},
    // A function whose number of values follows x is refused when it changes.
    ErrorCase{"fminimax(@(x) -x * ones(1, 1 + (x > 1.5)), 1)", 5, "函数值的个数在迭代中改变了（先是1个，后是2个）"},
    ErrorCase{"fgoalattain(@(x) [x x x], 1, 1, [1 2])", 5, "weight向量长度与函数输出维度不匹配"},
    ErrorCase{"fmincon(@(x) [x x], 1)", 5, "函数返回值无法转换为标量: @(x) [x x]"},
    ErrorCase{"fminimax(@(x) [x; x], [1 2; 3 4])", 4, "x0必须是向量或标量"},
    // A start of a million values: refused before a million-square matrix.
    ErrorCase{"[a, b] = fgoalattain(-1, zeros(1e6,1))", 4, "fgoalattain的起点有1000000个值，所需的工作矩阵超出内存"},
    ErrorCase{"fminimax(@(x) x, (1:1e6)')", 4, "fminimax的起点有1000000个值，所需的工作矩阵超出内存"},
    ErrorCase{"fmincon(@(x) sum(x), 1:1e6)", 4, "fmincon的起点有1000000个值，所需的工作矩阵超出内存"},
    ErrorCase{"fseminf(@(x) sum(x), 1:1e6)", 4, "fseminf的起点有1000000个值，所需的工作矩阵超出内存"});

// Multipliers against minimize(method='trust-constr')'s v at the same
// solutions (exact values; trust-constr agrees to 1e-5): x1 + x2 <= 1 -> 2,
// x1 - x2 = 0 -> -1, the box [0 0]..[0.5 1] -> upper [1, 2], (x-3)^2 on
// [-1, 2] -> upper 2. fminimax's rows F(x) <= t are its own, not the user's
// nonlinear constraints.
NVR_FIELD_TABLE(ConstrainedMultipliers,
    FieldCase{"[x, f, e, o, L] = fmincon(" F12_ ", [0 0], [1 1], 1)", "L.ineqlin", {{2}}, 1e-5},
    FieldCase{"[x, f, e, o, L] = fmincon(" F12_ ", [0 0], [1 1], 1)", "L.lower", {{0}, {0}}, 1e-5},
    FieldCase{"[x, f, e, o, L] = fmincon(" F12_ ", [0; 0], [], [], [1 -1], 0)", "L.eqlin", {{-1}}, 1e-5},
    FieldCase{"[x, f, e, o, L] = fmincon(" F12_ ", [0 0], [], [], [], [], [0 0], [0.5 1])", "L.upper", {{1}, {2}},
              1e-5},
    FieldCase{"[x, f, e, o, L] = fmincon(@(x) (x-3)^2, 0, [], [], [], [], -1, 2)", "L.upper", {{2}}, 1e-5},
    FieldCase{"[x, f, e, o, L] = fmincon(@(x) (x-3)^2, 0, [], [], [], [], -1, 2)", "L.ineqnonlin", {}},
    FieldCase{"[x, f, m, e, o, L] = fminimax(@(x) [(x-1)^2, (x+2)^2], 0, [], [], [], [], -1, 1)", "L.lower", {{0}},
              1e-5},
    // min t s.t. F(x) <= t on [0, 1] -> x = 0, lower 4 (trust-constr -3.99976 on the lower side)
    FieldCase{"[x, f, m, e, o, L] = fminimax(@(x) [(x-1)^2, (x+2)^2], 0, [], [], [], [], 0, 1)", "L.lower", {{4}},
              1e-4});

// Every solver that works on n x n matrices refuses a start it cannot hold
// before copying its values: 10^8 of them used to be copied through lists
// for seconds before the refusal.
#define TOO_LARGE_(name, call)                                                                                \
    ErrorCase{call, 4, name "的起点有100000000个值，所需的工作矩阵超出内存"}
NVR_ERROR_TABLE(StartsTooLargeToWorkOn,
    TOO_LARGE_("fminsearch", "fminsearch(-1, zeros(1e8, 1))"),
    TOO_LARGE_("fminunc", "fminunc(-1, zeros(1e8, 1))"),
    TOO_LARGE_("fmincon", "fmincon(-1, zeros(1e8, 1))"),
    TOO_LARGE_("fseminf", "fseminf(-1, zeros(1, 1e8))"),
    TOO_LARGE_("fminimax", "fminimax(-1, zeros(1e8, 1))"),
    TOO_LARGE_("fgoalattain", "fgoalattain(-1, zeros(1e8, 1))"),
    TOO_LARGE_("fsolve", "fsolve(-1, zeros(1e8, 1))"),
    TOO_LARGE_("lsqnonlin", "lsqnonlin(-1, zeros(1e8, 1))"),
    TOO_LARGE_("lsqcurvefit", "lsqcurvefit(-1, zeros(1e8, 1), 1, 1)"),
    ErrorCase{"fgoalattain(-1, zeros(1e4, 1e4))", 4, "x0必须是向量或标量"});
#undef TOO_LARGE_

}  // namespace
