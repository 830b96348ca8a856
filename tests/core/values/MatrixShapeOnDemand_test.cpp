// A 2-d matrix keeps no shape of its own until asked: each way of making,
// copying, resizing or reshaping one must still read the shape, the number
// of dimensions and the element count it stands for.
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row of the table: a recipe for a matrix and the answers that matrix must give. make is
// called inside the test body, so the table holds no matrix and what one case does cannot reach
// another.
struct ShapeCase {
    const char* name;
    std::function<NVRMatrixDouble()> make;
    std::vector<int> shape;
    // Expected isNDArray(). It is kept apart from the length of shape because the two can differ:
    // NdResizedThroughEigen expects two dimensions and still the mark.
    bool nd; // marked N-d
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.name; }

// Stores 24 elements as 2x12 and reads them as 2x3x4. The products must agree, since the test
// compares rows() * cols() with the product of the shape.
NVRMatrixDouble nd234()
{
    NVRMatrixDouble m(2, 12, 1.0);
    m.setShape({2, 3, 4});
    return m;
}

const std::vector<ShapeCase>& shapeCases()
{
    static const std::vector<ShapeCase> cases = {
        {"Empty", [] { return NVRMatrixDouble(); }, {0, 0}, false},
        {"Sized", [] { return NVRMatrixDouble(2, 3); }, {2, 3}, false},
        {"Filled", [] { return NVRMatrixDouble(3, 1, 2.0); }, {3, 1}, false},
        {"Rows", [] { return NVRMatrixDouble({{1, 2}, {3, 4}, {5, 6}}); }, {3, 2}, false},
        {"FromEigen", [] { return NVRMatrixDouble(Eigen::MatrixXd::Zero(1, 4)); }, {1, 4}, false},
        {"CopyOf2d",
         [] {
             const NVRMatrixDouble a(2, 5);
             return NVRMatrixDouble(a);
         },
         {2, 5}, false},
        {"CopyAskedBefore",
         [] {
             const NVRMatrixDouble a(4, 2);
             (void)a.shape();
             NVRMatrixDouble b;
             // Default construction followed by assignment takes the path of operator=, which
             // CopyOf2d, built by the copy constructor, leaves out.
             b = a;
             return b;
         },
         {4, 2}, false},
        {"CopyThenSourceResized",
         [] {
             NVRMatrixDouble a(2, 3);
             (void)a.shape();
             const NVRMatrixDouble b(a);
             // The source is resized after the copy was taken, so b must go on reading 2x3 and not
             // follow a.
             a.eigen().resize(6, 1);
             return b;
         },
         {2, 3}, false},
        {"ResizedThroughEigen",
         [] {
             NVRMatrixDouble a(2, 3);
             (void)a.shape();
             // The shape was read as 2x3 just before, and the resize goes straight to the storage.
             // An answer remembered from the first reading would be stale here.
             a.eigen().resize(3, 4);
             return a;
         },
         {3, 4}, false},
        {"CopyOfNd", [] { return NVRMatrixDouble(nd234()); }, {2, 3, 4}, true},
        {"AssignedNd",
         [] {
             NVRMatrixDouble b(1, 1);
             b = nd234();
             return b;
         },
         {2, 3, 4}, true},
        {"NdReset",
         [] {
             NVRMatrixDouble a = nd234();
             a.resetShape();
             return NVRMatrixDouble(a);
         },
         {2, 12}, false},
        // The N-d mark stays; the shape reads as the storage now holds it.
        {"NdResizedThroughEigen",
         [] {
             NVRMatrixDouble a = nd234();
             // 25 elements can no longer be read as 2x3x4, which needs 24.
             a.eigen().resize(5, 5);
             return a;
         },
         {5, 5}, true},
        {"SetToItsOwn2d",
         [] {
             NVRMatrixDouble a(2, 6);
             // Setting the shape the storage already has must not mark the matrix N-d.
             a.setShape({2, 6});
             return NVRMatrixDouble(a);
         },
         {2, 6}, false},
        {"MovedFrom",
         [] {
             NVRMatrixDouble a(2, 2);
             NVRMatrixDouble b(std::move(a));
             (void)b;
             return a; // NOLINT(bugprone-use-after-move)
         },
         {0, 0}, false},
    };
    return cases;
}

class MatrixShapeOnDemand : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MatrixShapeOnDemand, ReadsTheShapeItStandsFor)
{
    const ShapeCase& c = GetParam();
    const NVRMatrixDouble m = c.make();
    // Starts at 1 for the product, and a zero dimension brings it to 0, as in Empty and MovedFrom.
    long long count = 1;
    for (int d : c.shape)
        count *= d;
    EXPECT_EQ(m.numel(), count);
    EXPECT_EQ(m.ndims(), int(c.shape.size()));
    EXPECT_EQ(m.isNDArray(), c.nd);
    EXPECT_EQ(m.shape(), c.shape);
    // Asked again, and on a copy of a matrix already asked.
    EXPECT_EQ(m.shape(), c.shape);
    EXPECT_EQ(NVRMatrixDouble(m).shape(), c.shape);
    // Holds for N-d cases too: 2 * 12 is 24, as is 2 * 3 * 4. The cast comes before the product,
    // so it is not computed in int.
    EXPECT_EQ(static_cast<long long>(m.rows()) * m.cols(), count);
}

INSTANTIATE_TEST_SUITE_P(Table, MatrixShapeOnDemand, ::testing::ValuesIn(shapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

} // namespace
