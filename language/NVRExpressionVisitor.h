#pragma once

#include "language/EvalNode.h"

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include "language/AntlrRuntime.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class WorkspaceStore;

// Evaluates a parse tree of the grammar path. Assignments go to the
// evaluator's own variables; the workspace is only read while the program
// runs, and receives "ans" and the program's variables through
// syncToWorkspace once the whole program ran without an error.
//
// Values are QVariants holding a double, a bool, an NVRMatrixDouble, an
// NVRComplex or a QString; the invalid QVariant is "no value". Ranges are
// 1 x n matrices.
class NVRExpressionVisitor : public MatlabExprBaseVisitor {
public:
    static constexpr int kMaxWhileIterations = 10000;
    // Elements a range may hold when it is built as a value.
    static constexpr double kMaxRangeElements = NVRMatrixDouble::kMaxRangeElements;
    // Iterations of one `for` loop over a range.
    static constexpr double kMaxLoopIterations = 1e9;

    explicit NVRExpressionVisitor(WorkspaceStore* workspace);
    ~NVRExpressionVisitor() override;
    NVRExpressionVisitor(const NVRExpressionVisitor&) = delete;
    NVRExpressionVisitor& operator=(const NVRExpressionVisitor&) = delete;

    antlrcpp::Any visitProgram(MatlabExprParser::ProgramContext* ctx) override;
    antlrcpp::Any visitStatementList(MatlabExprParser::StatementListContext* ctx) override;
    antlrcpp::Any visitStatement(MatlabExprParser::StatementContext* ctx) override;
    antlrcpp::Any visitAssignment(MatlabExprParser::AssignmentContext* ctx) override;
    antlrcpp::Any visitForStatement(MatlabExprParser::ForStatementContext* ctx) override;
    antlrcpp::Any visitWhileStatement(MatlabExprParser::WhileStatementContext* ctx) override;
    antlrcpp::Any visitIfStatement(MatlabExprParser::IfStatementContext* ctx) override;
    antlrcpp::Any visitElseifClause(MatlabExprParser::ElseifClauseContext* ctx) override;
    antlrcpp::Any visitElseClause(MatlabExprParser::ElseClauseContext* ctx) override;
    antlrcpp::Any visitExpression(MatlabExprParser::ExpressionContext* ctx) override;
    antlrcpp::Any visitLogicalOrExpr(MatlabExprParser::LogicalOrExprContext* ctx) override;
    antlrcpp::Any visitLogicalAndExpr(MatlabExprParser::LogicalAndExprContext* ctx) override;
    antlrcpp::Any visitRelationalExpr(MatlabExprParser::RelationalExprContext* ctx) override;
    antlrcpp::Any visitAdditiveExpr(MatlabExprParser::AdditiveExprContext* ctx) override;
    antlrcpp::Any visitMultiplicativeExpr(MatlabExprParser::MultiplicativeExprContext* ctx) override;
    antlrcpp::Any visitUnaryExpr(MatlabExprParser::UnaryExprContext* ctx) override;
    antlrcpp::Any visitPowerExpr(MatlabExprParser::PowerExprContext* ctx) override;
    antlrcpp::Any visitPostfixExpr(MatlabExprParser::PostfixExprContext* ctx) override;
    antlrcpp::Any visitPostfixOp(MatlabExprParser::PostfixOpContext* ctx) override;
    antlrcpp::Any visitPrimaryExpr(MatlabExprParser::PrimaryExprContext* ctx) override;

    // Empty unless the evaluation failed; the text of the last error.
    const QString& errorText() const { return m_errorText; }
    bool interrupted() const { return m_stopped; }

    // Stores a valid, non-null value as "ans", then every variable of the run.
    void syncToWorkspace(const QVariant& value);
    QMap<QString, QVariant> localVariables() const;

    QVariant applyBinaryOperator(const QVariant& left, const QString& op, const QVariant& right);
    QVariant applyUnaryOperator(const QString& op, const QVariant& operand);
    static bool asNumber(const QVariant& value, double& out);
    static bool asComplex(const QVariant& value, NVRComplex& out);
    QVariant callFunction(const QString& name, const QVariantList& arguments);

    // Truth of a condition: logicals as they are, numbers other than 0, and
    // non-empty matrices whose elements are all non-zero.
    static bool isTrue(const QVariant& value);
    // Workspace type code a value is stored under.
    static int typeCodeOf(const QVariant& value);

private:
    enum class SlotState : std::uint8_t { Unset, Local, FromWorkspace };

    // Lowering (NVRExpressionVisitorLowering.cpp).
    const EvalNode& lowered(antlr4::ParserRuleContext* ctx);
    std::unique_ptr<EvalNode> lower(antlr4::ParserRuleContext* ctx);
    std::unique_ptr<EvalNode> lowerStatementList(MatlabExprParser::StatementListContext* ctx);
    std::unique_ptr<EvalNode> lowerStatement(MatlabExprParser::StatementContext* ctx);
    std::unique_ptr<EvalNode> lowerAssignment(MatlabExprParser::AssignmentContext* ctx);
    std::unique_ptr<EvalNode> lowerFor(MatlabExprParser::ForStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerWhile(MatlabExprParser::WhileStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerIf(MatlabExprParser::IfStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerExpression(MatlabExprParser::ExpressionContext* ctx);
    std::unique_ptr<EvalNode> lowerChain(antlr4::ParserRuleContext* ctx, EvalOp fixedOp);
    std::unique_ptr<EvalNode> lowerUnary(MatlabExprParser::UnaryExprContext* ctx);
    std::unique_ptr<EvalNode> lowerPostfix(MatlabExprParser::PostfixExprContext* ctx);
    EvalNode::Step lowerStep(MatlabExprParser::PostfixOpContext* ctx);
    std::unique_ptr<EvalNode> lowerPrimary(MatlabExprParser::PrimaryExprContext* ctx);
    std::unique_ptr<EvalNode> lowerMatrixLiteral(MatlabExprParser::MatrixLiteralContext* ctx);
    int slotFor(const QString& name);

    // Evaluation (NVRExpressionVisitor.cpp).
    QVariant eval(const EvalNode& node);
    QVariant evalStatementList(const EvalNode& node);
    QVariant evalAssign(const EvalNode& node);
    QVariant evalFor(const EvalNode& node);
    bool runForBody(const EvalNode& node, const QVariant& element);
    QVariant evalWhile(const EvalNode& node);
    QVariant evalIf(const EvalNode& node);
    QVariant evalChain(const EvalNode& node);
    QVariant evalName(const EvalNode& node);
    bool lookupName(const EvalNode& node, QVariant& out);
    QVariant workspaceValue(const QString& name) const;
    QVariant evalPostfix(const EvalNode& node);
    QVariantList evalArguments(const EvalNode::Step& step);
    QVariant applyStep(const QVariant& value, const EvalNode::Step& step, const QVariantList& args);
    QVariant evalMatrixLiteral(const EvalNode& node);
    QVariant evalRange(const EvalNode& node);
    bool rangeBounds(const EvalNode& node, double& start, double& step, double& end);
    static double rangeCount(double start, double step, double end);
    static double rangeElement(double start, double step, double end, long long k, long long count);
    bool checkInterrupt();
    void setError(const QString& text);

    // Operators (NVRExpressionVisitorOperators.cpp).
    QVariant binary(EvalOp op, const QVariant& left, const QVariant& right);
    QVariant unary(EvalOp op, const QVariant& operand);
    QVariant scalarBinary(EvalOp op, double a, double b);
    QVariant complexBinary(EvalOp op, const QVariant& left, const QVariant& right);
    QVariant matrixScalar(EvalOp op, const NVRMatrixDouble& a, double s, bool matrixOnLeft);
    QVariant matrixMatrix(EvalOp op, const NVRMatrixDouble& a, const NVRMatrixDouble& b);
    QVariant matrixPower(const NVRMatrixDouble& a, double p);
    QVariant scalarToMatrixPower(double s, const NVRMatrixDouble& a);
    QVariant leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b);
    QVariant unsupported(const QVariant& left, EvalOp op, const QVariant& right);

    // Indexing (NVRExpressionVisitorIndexing.cpp).
    QVariant transposeValue(const QVariant& value);
    QVariant indexValue(const QVariant& value, const QVariantList& args);
    bool indexList(const QVariant& arg, int extent, std::vector<int>& out);

    // Functions (NVRExpressionVisitorFunctions.cpp).
    QVariant callElementwise(const QString& name, const QVariant& arg, bool& handled);
    QVariant callAtan2d(const QVariantList& args);
    QVariant callConstructor(const QString& name, const QVariantList& args, bool& handled);
    QVariant callReduction(const QString& name, const QVariant& arg, bool& handled);
    bool sizeArguments(const QString& name, const QVariantList& args, int& rows, int& cols);

    WorkspaceStore* m_workspace = nullptr;
    QString m_errorText;
    bool m_stopped = false;

    QHash<QString, int> m_slotIndex;
    std::vector<QString> m_slotNames;
    std::vector<QVariant> m_slotValues;
    std::vector<SlotState> m_slotStates;

    std::unordered_map<const antlr4::ParserRuleContext*, std::unique_ptr<EvalNode>> m_lowered;
    QElapsedTimer m_sinceEvents;
    unsigned m_interruptTick = 0;
};

// Value helpers shared by the parts of the tree evaluator.
namespace VisitorValues {
bool isDouble(const QVariant& v);
bool isBool(const QVariant& v);
bool isMatrix(const QVariant& v);
bool isComplex(const QVariant& v);
bool isText(const QVariant& v);
const NVRMatrixDouble* matrixOf(const QVariant& v);
// A number, logical or integer, or a 1 x 1 matrix.
bool realScalar(const QVariant& v, double& out);
QVariant fromMatrix(NVRMatrixDouble m);
QVariant fromComplex(double re, double im);
QString textForm(const QVariant& v);
}
