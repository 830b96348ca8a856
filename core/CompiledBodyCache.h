#pragma once

#include <QHash>
#include <QString>

#include <memory>

// The compiled bodies one caller has made, by the text they were compiled
// from: a compiled body depends on its text alone, and compiling again was
// most of a short call's cost. A text that does not compile is kept too
// (as null), so it is not tried again. Each caller keeps its own cache per
// thread (a thread_local instance), the bodies being read without a lock;
// past kMostTexts texts it starts afresh.
template <class Body>
class CompiledBodyCache {
public:
    static constexpr int kMostTexts = 256;

    // The body compiled from `text`, made by compile() the first time.
    template <class Compile>
    std::shared_ptr<const Body> of(const QString& text, Compile compile)
    {
        const auto cached = m_bodies.constFind(text);
        if (cached != m_bodies.constEnd())
            return cached.value();
        std::shared_ptr<const Body> made = compile();
        if (m_bodies.size() >= kMostTexts)
            m_bodies.clear();
        m_bodies.insert(text, made);
        return made;
    }

private:
    QHash<QString, std::shared_ptr<const Body>> m_bodies;
};
