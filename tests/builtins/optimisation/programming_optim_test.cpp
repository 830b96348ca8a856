#include "../BuiltinCaseTables.h"

// Linear, integer and quadratic programs. Expected values from
// scipy.optimize under /usr/bin/python3 (linprog method='highs', milp,
// minimize method='SLSQP'), or exact.

namespace {

using builtincases::ErrorCase;
using builtincases::OutputsCase;
using builtincases::ValueCase;

NVR_VALUE_TABLE(LinearPrograms,
    // linprog([-1,-1], A_ub=[[1,2],[-1,2]], b_ub=[2,1]) (x >= 0) -> [2, 0]
    ValueCase{"linprog([-1 -1], [1 2; -1 2], [2; 1], [], [], [0 0])", {{2}, {0}}, 1e-9},
    ValueCase{"linprog([-1 -1], [1 2; -1 2], [2 1], [], [], [0; 0], [])", {{2}, {0}}, 1e-9},
    // linprog([-3,-5], A_ub=[[1,0],[0,2],[3,2]], b_ub=[4,12,18]) -> [2, 6]
    ValueCase{"linprog([-3 -5], [1 0; 0 2; 3 2], [4; 12; 18], [], [], [0 0])", {{2}, {6}}, 1e-9},
    // linprog([2,3,1], A_ub=[[-1,-1,0],[0,-1,-1]], b_ub=[-4,-3], A_eq=[[1,0,1]], b_eq=[3]) -> [2, 2, 1]
    ValueCase{"linprog([2 3 1], [-1 -1 0; 0 -1 -1], [-4; -3], [1 0 1], 3, zeros(3, 1))", {{2}, {2}, {1}}, 1e-9},
    // linprog([1,1], A_ub=[[-1,-1]], b_ub=[-2], bounds=[(0,1),(0,1)]) -> [1, 1]
    ValueCase{"linprog([1 1], [-1 -1], -2, [], [], [0 0], [1 1])", {{1}, {1}}, 1e-9},
    // linprog([1,2], A_eq=[[1,1]], b_eq=[1], bounds=[(-1,None),(-5,5)]) -> [6, -5]
    ValueCase{"linprog([1 2], [], [], [1 1], 1, [-1 -5], [Inf 5])", {{6}, {-5}}, 1e-9},
    // A short lb bounds its leading components only.
    ValueCase{"linprog([1 0], [], [], [0 1], 2, 3)", {{3}, {2}}, 1e-9},
    ValueCase{"linprog(1, [], [], [], [], -4, 7)", {{-4}}},
    // Bounds alone, without a single constraint row:
    // linprog([1,-2], bounds=[(0,3),(-1,4)]) -> [0, 4]; linprog([1], bounds=[(0,None)]) -> [0]
    ValueCase{"linprog([1 -2], [], [], [], [], [0 -1], [3 4])", {{0}, {4}}, 1e-12},
    ValueCase{"linprog(1, [], [], [], [], 0)", {{0}}, 1e-12},
    // A program of 80 variables and 60 rows, within the default 200 pivots:
    // linprog(cos(j), A_ub=sin(i*j + i), b_ub=1 + i % 7, bounds=(-1, 2)),
    // i = 1..60, j = 1..80 -> sum(x) 23.35320956489074, fun -56.36582221421389
    ValueCase{"sum(linprog(cos(1:80), sin((1:60)' * (1:80) + (1:60)'), 1 + mod(1:60, 7)', [], [], -ones(80, 1), "
              "2*ones(80, 1)))",
              {{23.35320956489074}}, 1e-9},
    ValueCase{"intlinprog([1 -2], 1:2, [], [], [], [], [0 -1], [3 4])", {{0}, {4}}, 1e-12},
    ValueCase{"intlinprog(1, 1, [], [], [], [], 0.5)", {{1}}, 1e-12});

NVR_VALUE_TABLE(IntegerPrograms,
    // milp([-1,-1], A=[[-1,1],[3,2],[2,3]] <= [1,12,12], integrality all, x >= 0) -> [2, 2]
    ValueCase{"intlinprog([-1 -1], [1 2], [-1 1; 3 2; 2 3], [1; 12; 12], [], [], [0 0], [])", {{2}, {2}}, 1e-12},
    // milp([-5,-4,-3], [[2,3,1],[4,1,2],[3,4,2]] <= [5,11,8]) -> [2, 0, 1]
    ValueCase{"intlinprog([-5 -4 -3], 1:3, [2 3 1; 4 1 2; 3 4 2], [5; 11; 8], [], [], [0 0 0], [])",
              {{2}, {0}, {1}}, 1e-12},
    // knapsack milp([-8,-11,-6,-4], [[5,7,4,3]] <= 14, 0 <= x <= 1) -> [0, 1, 1, 1]
    ValueCase{"intlinprog([-8 -11 -6 -4], [1 2 3 4], [5 7 4 3], 14, [], [], zeros(1, 4), ones(1, 4))",
              {{0}, {1}, {1}, {1}}, 1e-12},
    // mixed: milp([-1,-2], x1+x2 <= 3.5, integrality [1,0], ub [inf, 1.2]) -> [2, 1.2]
    ValueCase{"intlinprog([-1 -2], 1, [1 1], 3.5, [], [], [0 0], [Inf 1.2])", {{2}, {1.2}}, 1e-9},
    ValueCase{"intlinprog([-1 -2], [1 1], [1 1], 3.5, [], [], [0 0], [Inf 1.2])", {{2}, {1.2}}, 1e-9});

NVR_VALUE_TABLE(QuadraticPrograms,
    // H = [1 -1; -1 2], f = [-2; -6]: minimize(..., method='SLSQP') -> [2/3, 4/3]
    ValueCase{"quadprog([1 -1; -1 2], [-2; -6], [1 1; -1 2; 2 1], [2; 2; 3], [], [], [0; 0], [])",
              {{2.0 / 3}, {4.0 / 3}}, 1e-9},
    // unconstrained: H x = -f exactly -> [10, 8]
    ValueCase{"quadprog([1 -1; -1 2], [-2; -6])", {{10}, {8}}, 1e-9},
    // Only the symmetric part of H counts: [1 -2; 0 2] acts as [1 -1; -1 2].
    ValueCase{"quadprog([1 -2; 0 2], [-2; -6])", {{10}, {8}}, 1e-9},
    // x1 + x2 = 1 (SLSQP -> [-0.2, 1.2]), and the box [0, 1]^2 (-> [1, 1])
    ValueCase{"quadprog([1 -1; -1 2], [-2; -6], [], [], [1 1], 1)", {{-0.2}, {1.2}}, 1e-9},
    ValueCase{"quadprog([1 -1; -1 2], [-2; -6], [], [], [], [], [0 0], [1 1])", {{1}, {1}}, 1e-9},
    ValueCase{"quadprog(2, -4)", {{2}}, 1e-12},
    // Positive definite without constraints: numpy.linalg.solve(H, -f).
    ValueCase{"quadprog([4 1 0; 1 3 1; 0 1 2], [1; -2; 3])", {{-2.0 / 3}, {5.0 / 3}, {-7.0 / 3}}, 1e-12},
    ValueCase{"quadprog([4 1 0; 1 3 1; 0 1 2], [1 -2 3], [], [], [], [], [], [], [5 5 5])",
              {{-2.0 / 3}, {5.0 / 3}, {-7.0 / 3}}, 1e-12},
    ValueCase{"quadprog([4 1 0; 1 3 1; 0 1 2], [1; -2; 3], [], [], [], [], -Inf(3, 1), Inf(3, 1))",
              {{-2.0 / 3}, {5.0 / 3}, {-7.0 / 3}}, 1e-12},
    // C = sin((1:30)'*(1:30)), H = C'*C + 30*eye(30), f = -cos(1:30)'
    ValueCase{"sum(quadprog(sin((1:30)'*(1:30))'*sin((1:30)'*(1:30)) + 30*eye(30), -cos(1:30)'))",
              {{-0.051664513416429}}, 1e-12},
    // The same H under x >= 0 takes the active-set way: SLSQP -> [0, 2/3, 0].
    ValueCase{"quadprog([4 1 0; 1 3 1; 0 1 2], [1; -2; 3], [], [], [], [], zeros(3, 1))", {{0}, {2.0 / 3}, {0}},
              1e-9},
    // Semidefinite without constraints: no Cholesky factor, the active-set way.
    ValueCase{"quadprog([1 0; 0 0], [-1; 0])", {{1}, {0}}, 1e-9},
    ValueCase{"quadprog(2, -4, [], [], [], [], 3, 5, 4)", {{3}}, 1e-12});

NVR_OUTPUTS_TABLE(ProgramOutputs,
    OutputsCase{"[x, fval, flag] = linprog([-3 -5], [1 0; 0 2; 3 2], [4; 12; 18], [], [], [0 0])",
                {"x", "fval", "flag"}, {{{2}, {6}}, {{-36}}, {{1}}}, 1e-9},
    // Infeasible and unbounded programs answer [] with exit flags -2 and -3.
    OutputsCase{"[x, fval, flag] = linprog([-1 0], [1 1], -1, [], [], [0 0])", {"x", "flag"}, {{}, {{-2}}}},
    OutputsCase{"[x, fval, flag] = linprog([-1 -1], [1 -1], 1, [], [], [0 0])", {"x", "flag"}, {{}, {{-3}}}},
    OutputsCase{"[x, fval, flag] = linprog([-1 -1], [1 2; -1 2], [2; 1])", {"flag"}, {{{-3}}}},
    // No constraint rows at all: unbounded below (scipy status 3).
    OutputsCase{"[x, fval, flag] = linprog(-1, [], [])", {"x", "flag"}, {{}, {{-3}}}},
    OutputsCase{"[x, fval, flag] = linprog(-1, [], [], [], [], 0)", {"x", "flag"}, {{}, {{-3}}}},
    OutputsCase{"[x, fval, flag] = intlinprog(-1, 1, [], [], [], [], 0)", {"x", "flag"}, {{}, {{-3}}}},
    OutputsCase{"[x, fval, flag] = intlinprog([-1 -1], [1 2], [-1 1; 3 2; 2 3], [1; 12; 12], [], [], [0 0], [])",
                {"fval", "flag"}, {{{-4}}, {{1}}}},
    OutputsCase{"[x, fval, flag] = intlinprog(1, 1, [], [], [], [], 0.2, 0.4)", {"x", "flag"}, {{}, {{-2}}}},
    // scipy.optimize.milp([1, 1], x1 + x2 >= 1.5, free integers): fun = 2, status 0.
    // The whole objective ends the search at the first whole value found.
    OutputsCase{"[x, fval, flag] = intlinprog([1 1], [1 2], [-1 -1], -1.5)", {"fval", "flag"}, {{{2}}, {{1}}}},
    OutputsCase{"[x, fval, flag] = quadprog([1 -1; -1 2], [-2; -6], [1 1; -1 2; 2 1], [2; 2; 3], [], [], [0; 0], [])",
                {"fval", "flag"}, {{{-8.222222222222221}}, {{1}}}, 1e-9},
    OutputsCase{"[x, fval, flag] = quadprog([1 0; 0 1], [0; 0], [1 1], -3, [], [], [0 0], [])", {"x", "flag"}, {{}, {{-2}}}},
    OutputsCase{"[x, fval, flag] = quadprog(0, -1)", {"flag"}, {{{-3}}}},
    OutputsCase{"[x, fval, flag] = quadprog([4 1 0; 1 3 1; 0 1 2], [1; -2; 3])", {"fval", "flag"},
                {{{-5.5}}, {{1}}}, 1e-12},
    OutputsCase{"[x, fval, flag] = quadprog(sin((1:30)'*(1:30))'*sin((1:30)'*(1:30)) + 30*eye(30), -cos(1:30)')",
                {"fval", "flag"}, {{{-0.1949931651211265}}, {{1}}}, 1e-12},
    // Out of passes before the step is confirmed: the active-set way's limit.
    OutputsCase{"[x, fval, flag] = quadprog([4 1 0; 1 3 1; 0 1 2], [1; -2; 3], [], [], [], [], [], [], [], "
                "optimset('MaxIter', 1))",
                {"flag"}, {{{0}}}},
    // A form with negative curvature has no minimum to vouch for: -6, no x.
    OutputsCase{"[x, fval, flag] = quadprog([1 0; 0 -1], [0; 0])", {"x", "flag"}, {{}, {{-6}}}},
    OutputsCase{"[x, fval, flag] = quadprog([1 2; 2 1], [1; 1], [], [], [], [], [0 0], [1 1])", {"x", "flag"},
                {{}, {{-6}}}});

NVR_ERROR_TABLE(ProgramMessages,
    ErrorCase{"linprog([1 2], [1 2])", 4, "linprog函数需要至少3个参数: linprog(f, A, b)"},
    ErrorCase{"linprog([], [1 2], 3)", 4, "目标函数系数必须是向量"},
    ErrorCase{"linprog([1 2], 'a', 3)", 4, "A必须是矩阵"},
    ErrorCase{"linprog([1 2], [1 2], [1 2; 3 4])", 4, "b必须是列向量"},
    ErrorCase{"linprog([1 2], [1 2 3], 3)", 4, "A与目标函数长度不匹配"},
    ErrorCase{"linprog([1 2], [1 2], [3; 4])", 4, "A和b的维度不匹配"},
    ErrorCase{"linprog([1 2], [], [], [1 2 3], 1)", 4, "Aeq与目标函数长度不匹配"},
    ErrorCase{"linprog([1 2], [], [], [1 2], [1 2])", 4, "Aeq和beq的维度不匹配"},
    ErrorCase{"linprog([1 2], [], [], [1 2], 'a')", 4, "beq必须是列向量"},
    ErrorCase{"linprog([1 2], [1 2], undefined_q)", 1, "Undefined function or variable 'undefined_q'"},
    ErrorCase{"linprog([1 2], [1 2], 3, [], [], [], [], 'TolX')", 4, "无法解析优化选项: 'TolX'"},
    ErrorCase{"intlinprog([1 2], 1, [1 2])", 4, "intlinprog函数需要至少4个参数: intlinprog(f, intcon, A, b, ...)"},
    ErrorCase{"intlinprog([1 2 3], 4, [], [])", 4, "intcon索引4超出变量范围"},
    ErrorCase{"intlinprog([1 2 3], 0, [], [])", 4, "intcon必须是正整数"},
    ErrorCase{"intlinprog([1 2 3], 1.5, [], [])", 4, "intcon必须是整数"},
    ErrorCase{"intlinprog([1 2 3], 1, [1 2], 3)", 4, "约束矩阵的列数必须与变量维度一致"},
    ErrorCase{"intlinprog([1 2 3], 1, [1 2 3], [3; 4])", 4, "约束矩阵与向量维度不匹配"},
    ErrorCase{"intlinprog([1 2 3], 1, [], [], [], [], 0)", 4, "边界向量长度必须等于变量维度"},
    ErrorCase{"intlinprog([1 2 3], 1, [], [], [], [], [], [], [1 2])", 4, "初始点x0维度不正确"},
    ErrorCase{"quadprog(1)", 4, "quadprog函数需要至少2个参数: quadprog(H, f, ...)"},
    ErrorCase{"quadprog('a', 1)", 4, "H必须是矩阵"},
    ErrorCase{"quadprog([1 2 3; 4 5 6], [1 2])", 4, "H必须是对称方阵"},
    ErrorCase{"quadprog(eye(2), [1 2 3])", 4, "f必须是与H维度匹配的向量"},
    ErrorCase{"quadprog(eye(2), [1 2], [], [], [], [], [0 0 0])", 4, "边界向量长度必须等于变量维度"},
    ErrorCase{"quadprog(eye(2), [1 2], [], [], [], [], [], [], [1 2 3])", 4, "初始点x0维度不正确"},
    ErrorCase{"quadprog(eye(2), [1 2], [], [], [], [], [1 0], [0 0])", 4, "下界不能大于上界"},
    // NaN and infinite data are refused, never solved as if they were numbers.
    ErrorCase{"linprog([NaN 1], [1 1], 1)", 4, "目标函数系数不能含NaN或Inf"},
    ErrorCase{"linprog([-1 0], [1 Inf], 1)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"linprog([-1 0], [1 1], NaN)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"linprog([-1 0], [1 1], Inf)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"linprog(1, [], [], [], [], Inf)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"linprog(1, [], [], [], [], [], -Inf)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"intlinprog(1, 1, [], [], NaN, 1)", 4, "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"},
    ErrorCase{"quadprog([1 NaN; NaN 1], [1 2])", 4, "H和f不能含NaN或Inf"},
    ErrorCase{"quadprog(eye(2), [Inf 2])", 4, "H和f不能含NaN或Inf"});

using builtincases::FieldCase;

#define LP3_ "[x, f, e, o, L] = linprog([-3 -5], [1 0; 0 2; 3 2], [4; 12; 18], [], [], [0 0])"
#define LPEQ_ "[x, f, e, o, L] = linprog([2 3 1], [-1 -1 0; 0 -1 -1], [-4; -3], [1 0 1], 3, zeros(3, 1))"
#define LPB_ "[x, f, e, o, L] = linprog([1 2], [], [], [1 1], 1, [-1 -5], [Inf 5])"
#define QP3_ "[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6], [1 1; -1 2; 2 1], [2; 2; 3], [], [], [0; 0], [])"

// linprog(method='highs'): ineqlin = -ineqlin.marginals, eqlin = -eqlin.marginals,
// lower = lower.marginals, upper = -upper.marginals. quadprog: the multipliers v of
// minimize(method='trust-constr') (exact KKT values, which it approaches to 1e-5).
NVR_FIELD_TABLE(LagrangeMultipliers,
    FieldCase{"[x, f, e, o, L] = linprog([-1 -1], [1 2; -1 2], [2; 1], [], [], [0 0])", "L.ineqlin", {{1}, {0}}},
    FieldCase{"[x, f, e, o, L] = linprog([-1 -1], [1 2; -1 2], [2; 1], [], [], [0 0])", "L.lower", {{0}, {1}}},
    FieldCase{LP3_, "L.ineqlin", {{0}, {1.5}, {1}}},
    FieldCase{LP3_, "L.lower", {{0}, {0}}},
    FieldCase{LP3_, "L.upper", {{0}, {0}}},
    FieldCase{LP3_, "L.eqlin", {}},
    FieldCase{LPEQ_, "L.ineqlin", {{2}, {1}}},
    FieldCase{LPEQ_, "L.eqlin", {{0}}},
    FieldCase{LPB_, "L.eqlin", {{-1}}},
    FieldCase{LPB_, "L.lower", {{0}, {1}}},
    FieldCase{"[x, f, e, o, L] = linprog([1 1], [-1 -1], -2, [], [], [0 0], [1 1])", "L.ineqlin", {{1}}},
    FieldCase{"[x, f, e, o, L] = linprog([1 -2], [], [], [], [], [0 -1], [3 4])", "L.lower", {{1}, {0}}},
    FieldCase{"[x, f, e, o, L] = linprog([1 -2], [], [], [], [], [0 -1], [3 4])", "L.upper", {{0}, {2}}},
    FieldCase{QP3_, "L.ineqlin", {{28.0 / 9}, {4.0 / 9}, {0}}},
    FieldCase{QP3_, "L.lower", {{0}, {0}}},
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6], [], [], [1 1], 1)", "L.eqlin", {{3.4}}},
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6], [], [], [], [], [0 0], [1 1])", "L.upper",
              {{2}, {5}}},
    FieldCase{"[x, f, e, o, L] = quadprog(2, -4, [], [], [], [], 3, 5, 4)", "L.lower", {{2}}},
    // Unconstrained: nothing is active.
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6])", "L.lower", {{0}, {0}}},
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6])", "L.ineqlin", {}},
    // One step and the pass that finds it stationary; none from the answer.
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6])", "o.iterations", {{2}}},
    FieldCase{"[x, f, e, o, L] = quadprog(2*eye(2), [-2; -4], [], [], [], [], [], [], [1; 2])", "o.iterations", {{1}}},
    FieldCase{"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6])", "o.penalty", {{0}}});

}  // namespace
