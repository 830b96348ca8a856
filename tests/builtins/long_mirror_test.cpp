#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"

#include <utility>

// fliplr of operands long enough to be copied over the cores: every element
// against the position the mirror sends it to (exact values).

namespace {

class LongMirror : public EvaluatorFixture {};

TEST_F(LongMirror, ColumnsSwapEndForEnd)
{
    given({"x = (1:300000) * 0.5;", "A = reshape((1:300000) - 0.25, 600, 500);", "c = x';"});
    const std::pair<const char*, const char*> cases[] = {
        {"fliplr(A)", "A"}, {"flip(A, 2)", "A"}, {"fliplr(x)", "x"}, {"fliplr(c)", "c"}};
    for (const auto& [text, source] : cases) {
        const EvaluationResult r = run(QString::fromLatin1(text));
        ASSERT_EQ(r.status, Success) << text;
        const NVRMatrixDouble out = matrixOf(r);
        const NVRMatrixDouble in = store.getVariable(QString::fromLatin1(source)).data.value<NVRMatrixDouble>();
        ASSERT_EQ(out.rows(), in.rows()) << text;
        ASSERT_EQ(out.cols(), in.cols()) << text;
        long long wrong = 0;
        for (int j = 0; j < in.cols(); ++j)
            for (int i = 0; i < in.rows(); ++i)
                wrong += out(i, in.cols() - 1 - j) != in(i, j);
        EXPECT_EQ(wrong, 0) << text;
    }
}

}  // namespace
