#pragma once

#include <Eigen/Dense>

#include <atomic>
#include <utility>

// An Eigen matrix shared by reference count through one pointer: a matrix
// value then fits in a QVariant's own space, with no block allocated for
// the variant.
class SharedMatrix {
public:
    SharedMatrix() = default;
    explicit SharedMatrix(Eigen::MatrixXd&& m) : m_block(new Block{{1}, std::move(m)}) {}
    explicit SharedMatrix(const Eigen::MatrixXd& m) : m_block(new Block{{1}, m}) {}
    SharedMatrix(const SharedMatrix& other) noexcept : m_block(other.m_block)
    {
        if (m_block)
            m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    SharedMatrix(SharedMatrix&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    SharedMatrix& operator=(const SharedMatrix& other) noexcept
    {
        SharedMatrix copy(other);
        std::swap(m_block, copy.m_block);
        return *this;
    }
    SharedMatrix& operator=(SharedMatrix&& other) noexcept
    {
        SharedMatrix taken(std::move(other));
        std::swap(m_block, taken.m_block);
        return *this;
    }
    ~SharedMatrix() { release(); }

    explicit operator bool() const { return m_block != nullptr; }
    Eigen::MatrixXd& operator*() const { return m_block->matrix; }
    Eigen::MatrixXd* operator->() const { return &m_block->matrix; }
    // One when no other value shares the elements.
    long useCount() const { return m_block ? m_block->refs.load(std::memory_order_acquire) : 0; }
    bool operator==(const SharedMatrix& other) const { return m_block == other.m_block; }

private:
    struct Block {
        std::atomic<long> refs;
        Eigen::MatrixXd matrix;
    };
    void release() noexcept
    {
        if (m_block && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_block;
    }

    Block* m_block = nullptr;
};
