// Results written over the cores in shares and blocks: spdiags placing
// long diagonals (their pages faulted in over the cores), fills of one
// number past the caches (ones, true) and ismissing's marks (NaN only, not
// the infinities nor -0; numpy's isnan). Large enough for the parallel
// paths, checked by size, count of nonzeros, sum, a sum weighted by the
// column-major place (k mod 997 + 1) and probes at the ends of diagonals;
// the spdiags values from the rule written out in numpy under
// /usr/bin/python3 (element (p - d, p) = B(p, k) when m >= n, (p, p + d)
// otherwise; a later diagonal of the same number wins), sums exact.
#include "BuiltinCaseTables.h"

using namespace builtincases;

namespace {

NVR_VALUE_TABLE(
    SpdiagsLongDiagonals,
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B, [-1 0 1], 3000, 3000); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(2, 1) z(1, 2) z(3000, 3000) z(3000, 2999)]",
              {{3000, 3000, 8998, 40495499, 20213720814, 1, 6002, 6000, 2999}}},
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B, [-2 0 5], 3000, 2000); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(3, 1) z(1, 6) z(2000, 2000) z(2002, 2000)]",
              {{3000, 2000, 5995, 23972985, 11985005797, 1, 6006, 5000, 2000}}},
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B, [-5 0 3], 2000, 3000); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(6, 1) z(1, 4) z(2000, 2000) z(2000, 2003)]",
              {{2000, 3000, 5995, 24002985, 12008450643, 6, 6001, 5000, 8000}}},
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B, [1 1 -3000], 3000, 3000); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(1, 2) z(2999, 3000) z(2, 1)]",
              {{3000, 3000, 2999, 13498499, 6738749577, 3002, 6000, 0}}},
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B(1:2500, :), [0 2 -7], ones(2500)); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(1, 1) z(1, 3) z(8, 1) z(2500, 2500) z(2, 1)]",
              {{2500, 2500, 6250000, 38055777, 18954429358, 1, 3003, 6001, 2500, 1}}},
    ValueCase{"B = reshape(1:9000, 3000, 3); z = spdiags(B(:, 1), 0, 1, 3000); [size(z) nnz(z) sum(z(:)) sum(z(:) .* (mod(0:numel(z) - 1, 997) + 1)') z(1, 1) z(1, 2)]",
              {{1, 3000, 1, 1, 1, 1, 0}}},
    ValueCase{"size(spdiags([], [], 0, 5))", {{0, 5}}},
    ValueCase{"size(spdiags(zeros(0, 1), 0, 0, 0))", {{0, 0}}});

// ones and true of more elements than the caches hold (2^21 from on) are
// written past them: every element, the first and last included, holds
// the number, and true stays logical.
NVR_VALUE_TABLE(
    FillsPastTheCaches,
    ValueCase{"z = ones(1449); [size(z) sum(z(:)) min(z(:)) max(z(:)) z(1) z(end)]",
              {{1449, 1449, 2099601, 1, 1, 1, 1}}},
    ValueCase{"z = ones(2049, 1025); [size(z) sum(z(:)) min(z(:)) z(1) z(end)]", {{2049, 1025, 2100225, 1, 1, 1}}},
    ValueCase{"z = true(1449); [size(z) islogical(z) nnz(z) all(z(:) == 1)]", {{1449, 1449, 1, 2099601, 1}}},
    ValueCase{"z = true(3, 1000001); [size(z) islogical(z) nnz(z) z(end)]", {{3, 1000001, 1, 3000003, 1}}},
    ValueCase{"z = ones(1449, 1449, 'int32'); [isa(z, 'int32') sum(double(z(:)))]", {{1, 2099601}}},
    ValueCase{"z = true(0, 3000000); size(z)", {{0, 3000000}}},
    ValueCase{"z = ones(1447); [sum(z(:)) z(end)]", {{2093809, 1}}});

// Long enough to be marked over the cores, in each core's share.
NVR_VALUE_TABLE(
    MissingOverTheCores,
    ValueCase{"x = ones(1, 600001); x(1:7:end) = NaN; x(2) = Inf; x(3) = -Inf; x(4) = -0; z = ismissing(x); "
              "[size(z) islogical(z) nnz(z) sum(find(z)) z(1) z(2) z(3) z(4) z(end)]",
              {{1, 600001, 1, 85715, 25714500000, 1, 0, 0, 0, 0}}},
    ValueCase{"x = ones(600001, 1); x(1:7:end) = NaN; z = ismissing(x); [size(z) nnz(z) sum(find(z))]",
              {{600001, 1, 85715, 25714500000}}},
    ValueCase{"x = ones(1, 600000); x(1:7:end) = NaN; z = ismissing(reshape(x, 100, 60, 100)); "
              "[size(z) islogical(z) nnz(z) nnz(z(599901:end))]",
              {{100, 60, 100, 1, 85715, 15}}},
    ValueCase{"z = ismissing(zeros(0, 3)); [size(z) islogical(z)]", {{0, 3, 1}}},
    ValueCase{"z = ismissing([NaN -Inf; -0 Inf]); [z(1, :) z(2, :)]", {{1, 0, 0, 0}}});

}  // namespace
