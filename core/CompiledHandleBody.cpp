/*
 * Turns the text of an anonymous function into a loop program of one statement that assigns the
 * body to a reserved scalar slot, then runs that program on plain doubles. Compiling sorts the
 * program's scalar slots into parameters, the value, and names to read from the workspace. Binding
 * fills the workspace names into a state, each call writes its arguments into that same state, and
 * the steps leave the result in the value slot. A state must therefore be bound before it is run,
 * and it can be reused while the store stays unchanged. When a call returns false, the output is
 * left unwritten.
 */
#include "core/CompiledHandleBody.h"

#include <algorithm>

#include "core/CompiledBodyCache.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/LoopStepRunner.h"
#include "core/WorkspaceStore.h"

#include <atomic>

namespace {

// Consulted when a body is bound or run, not when it is compiled, so switching it off also stops
// bodies that callers already hold.
std::atomic<bool> g_enabled{true};

// The slot the body's value is computed into: no user name can be it.
const QString& valueName()
{
    static const QString name = QStringLiteral("nvr_handle_value_");
    return name;
}

}  // namespace

void CompiledHandleBody::setEnabled(bool enabled)
{
    g_enabled.store(enabled);
}

bool CompiledHandleBody::isEnabled()
{
    // Relaxed order is enough because the flag publishes no other data.
    return g_enabled.load(std::memory_order_relaxed);
}

std::shared_ptr<const CompiledHandleBody> CompiledHandleBody::of(const QStringList& parameters, const QString& body)
{
    // Handles are called on the thread of their evaluator.
    thread_local CompiledBodyCache<CompiledHandleBody> cache;
    // The line break keeps parameters and body apart: (x, y) with x+y gives "x,y", a break, then
    // "x+y".
    const QString key = parameters.join(QLatin1Char(',')) + QLatin1Char('\n') + body;
    return cache.of(key, [&] { return compile(parameters, body); });
}

std::shared_ptr<const CompiledHandleBody> CompiledHandleBody::ofPoint(const QString& parameter, const QString& body)
{
    // Kept apart from the cache in of(): the same parameter and body would give the same key
    // there, yet p(1)^2 is refused by of() and accepted here.
    thread_local CompiledBodyCache<CompiledHandleBody> cache;
    return cache.of(parameter + QLatin1Char('\n') + body, [&] { return compile({parameter}, body, true); });
}

std::shared_ptr<const CompiledHandleBody> CompiledHandleBody::compile(const QStringList& parameters, const QString& body,
                                                                      bool point)
{
    std::shared_ptr<const CompiledHandleBody> made;
    // Both places are filled in one arg call, so a "%1" inside the body text is not replaced in
    // turn. The parentheses keep the whole body as the assigned expression.
    std::shared_ptr<const LoopProgram> program =
        LoopCompiler::compile({QStringLiteral("%1 = (%2)").arg(valueName(), body)});
    // A question about names asks the workspace of the call, which is the
    // general way's to know; a solver inside reads names the body may bind.
    bool usable = program && !program->hasQueries() && !program->hasSolves() && !parameters.contains(valueName());
    // A parameter of a called name is indexed by the general way.
    for (const QString& called : program ? program->calledNames() : QStringList())
        usable = usable && !parameters.contains(called);
    // Stays -1 for a refused or null program, which also keeps the block below from dereferencing
    // it.
    const int valueSlot = usable ? program->scalarSlot(valueName()) : -1;
    // A point is read by its elements only: a parameter also read whole
    // would be taken for a scalar.
    if (point)
        usable = usable && parameters.size() == 1 && program->matrixSlot(parameters[0]) >= 0
                 && program->scalarSlot(parameters[0]) < 0;
    // The result travels as a bare double, which could not tell a logical 1 from the number 1.
    if (valueSlot >= 0 && !program->scalarNames()[static_cast<size_t>(valueSlot)].logical) {
        for (const QString& p : parameters)
            usable = usable && (point || program->matrixSlot(p) < 0);
        if (usable) {
            // The constructor is private, so std::make_shared could not reach it.
            std::shared_ptr<CompiledHandleBody> compiled(new CompiledHandleBody);
            compiled->m_program = program;
            compiled->m_parameterCount = static_cast<int>(parameters.size());
            compiled->m_valueSlot = valueSlot;
            compiled->m_cannotFail = LoopStepRunner(*program).passesCannotFail();
            for (const QString& p : parameters)
                compiled->m_parameterSlots.push_back(program->scalarSlot(p));
            if (point)
                compiled->m_pointSlot = program->matrixSlot(parameters[0]);
            // Whatever is neither the value nor a parameter must come from the workspace: for
            // parameter x and body a*x + b, the slots of a and b.
            for (int k = 0; k < static_cast<int>(program->scalarNames().size()); ++k) {
                if (k != valueSlot && !parameters.contains(program->scalarNames()[static_cast<size_t>(k)].name))
                    compiled->m_readSlots.push_back(k);
            }
            made = compiled;
        }
    }
    return made;
}

bool CompiledHandleBody::bindNames(const WorkspaceStore* store, LoopProgram::State* state) const
{
    if (!LoopBinding::bindScalars(store, *m_program, m_readSlots, state))
        return false;
    const auto& vars = store->variables();
    const std::vector<int>& whole = m_program->scalarNames()[static_cast<size_t>(m_valueSlot)].elementsOf;
    for (const LoopProgram::Name& n : m_program->matrixNames()) {
        // The point's elements are given at each call.
        if (static_cast<int>(state->matrices.size()) == m_pointSlot) {
            // An empty placeholder keeps later matrices at the index that equals their slot.
            state->matrices.emplace_back();
            continue;
        }
        const auto it = vars.constFind(n.name);
        if (it == vars.constEnd() || !LoopBinding::isRealMatrix(it.value()))
            return false;
        // An element of a logical matrix taken whole is a logical value.
        const int slot = static_cast<int>(state->matrices.size());
        if (it.value().value.toMatrix().isLogical() && std::find(whole.begin(), whole.end(), slot) != whole.end())
            return false;
        state->matrices.push_back(it.value().value.toMatrix());
    }
    LoopProgram::bindMatrices(*state);
    return true;
}

bool CompiledHandleBody::bind(const WorkspaceStore* store, LoopProgram::State* state) const
{
    *state = LoopProgram::State();
    // On false the state may be only partly filled and must not go to runBound. Bodies on a point
    // are refused because runBound has no elements to give them.
    return store && isEnabled() && m_pointSlot < 0 && bindNames(store, state);
}

QStringList CompiledHandleBody::workspaceNames() const
{
    QStringList names = m_program->calledNames();
    for (int slot : m_readSlots)
        names << m_program->scalarNames()[static_cast<size_t>(slot)].name;
    for (const LoopProgram::Name& n : m_program->matrixNames())
        names << n.name;
    return names;
}

bool CompiledHandleBody::run(const WorkspaceStore* store, const double* args, int count, double* out) const
{
    Binding binding;
    return run(store, args, count, out, &binding);
}

// A binding holds slots read from one store as it stood; any write to the
// store since then makes it read them again.
void CompiledHandleBody::rebindIfStale(const WorkspaceStore* store, Binding* binding) const
{
    // A failed binding is kept as well: the call goes on being declined without another lookup
    // until the store changes.
    if (binding->body == this && binding->store == store && binding->generation == store->generation())
        return;
    binding->state = LoopProgram::State();
    binding->usable = bindNames(store, &binding->state);
    binding->body = this;
    binding->store = store;
    binding->generation = store->generation();
}

bool CompiledHandleBody::run(const WorkspaceStore* store, const double* args, int count, double* out,
                             Binding* binding) const
{
    if (!store || count != m_parameterCount || !isEnabled() || m_pointSlot >= 0)
        return false;
    rebindIfStale(store, binding);
    return binding->usable && runBound(binding->state, args, count, out);
}

bool CompiledHandleBody::runOnPoint(const WorkspaceStore* store, const double* point, int rows, int cols,
                                    double* out, Binding* binding) const
{
    if (!store || m_pointSlot < 0 || rows < 0 || cols < 0 || !isEnabled())
        return false;
    rebindIfStale(store, binding);
    if (!binding->usable)
        return false;
    // The body only reads the point: its elements are read where they are.
    LoopProgram::State& state = binding->state;
    const size_t slot = static_cast<size_t>(m_pointSlot);
    // The pointer is borrowed and stays in the binding after the call, but the next call
    // overwrites it before any step runs.
    state.elements[slot] = point;
    state.rows[slot] = rows;
    state.cols[slot] = cols;
    // Columns lie one after another: in a 3 x 2 point, element (2, 2) is at offset 1 + 1 * 3 = 4.
    state.stride[slot] = rows;
    return runSteps(state, out);
}

// Leaves the enabled switch to bind, so a state already bound keeps running after it is turned
// off.
bool CompiledHandleBody::runBound(LoopProgram::State& state, const double* args, int count, double* out) const
{
    if (count != m_parameterCount || m_pointSlot >= 0)
        return false;
    for (int k = 0; k < count; ++k) {
        // Slots follow parameter order, with -1 for an unread one, so args[k] still matches
        // parameter k.
        const int slot = m_parameterSlots[static_cast<size_t>(k)];
        if (slot >= 0)
            state.scalars[static_cast<size_t>(slot)] = args[k];
    }
    return runSteps(state, out);
}

bool CompiledHandleBody::runSteps(LoopProgram::State& state, double* out) const
{
    if (m_cannotFail) {
        m_program->prepare(state);
        if (!LoopStepRunner(*m_program).runSteps(state.scalars.data(), state) || state.failed)
            return false;
    } else if (!m_program->runPass(state)) {
        return false;
    }
    *out = state.scalars[static_cast<size_t>(m_valueSlot)];
    return true;
}
