/*
 * Keeps an ordered list of weak references to neighbouring vertices and edits it by pointer, by
 * position or by id. The pointer and id forms first look up a position and the index forms check
 * theirs, so a failed call throws before the list changes. Erasing an entry moves the later ones
 * down by one, while emptying it leaves a gap and keeps the other positions valid. Gaps stay until
 * deleteAllInputNullPointersVertices sweeps them out.
 */
#ifndef IPTRLINKERINPUTEDGES_H
#define IPTRLINKERINPUTEDGES_H

#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"

#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

// Weak links of a parameter to the rules that produce it. A rule is listed at most once.
// By pointer and by id, remove erases an entry and delete empties it in place; by index the
// two are the other way round.
template <class T> class IPtrLinkerInputEdges
{
public:
    using ObjectTemplateSharedPtr = QSharedPointer<T>;

    IPtrLinkerInputEdges() = default;
    // Takes the list as given, in its order and without looking for repeats; only
    // addAdjacentInVertex checks for those.
    explicit IPtrLinkerInputEdges(const QList<ObjectTemplateSharedPtr> &n_vertices)
    {
        for (const ObjectTemplateSharedPtr &vertex : n_vertices) {
            m_adjacentInVertices.append(vertex.toWeakRef());
        }
    }
    virtual ~IPtrLinkerInputEdges() = default;

    virtual void addAdjacentInVertex(ObjectTemplateSharedPtr n_adjacentInVertex)
    {
        const QWeakPointer<T> weak = n_adjacentInVertex.toWeakRef();
        // Weak pointers compare by the object they refer to, so a second add of the same rule
        // changes nothing and the entry keeps its first position.
        if (!m_adjacentInVertices.contains(weak)) {
            m_adjacentInVertices.append(weak);
        }
    }

    virtual void removeAdjacentInVertex(ObjectTemplateSharedPtr n_adjacentInVertex)
    {
        if (n_adjacentInVertex.isNull()) {
            throw PointerIsNull(QStringLiteral("IPtrLinkerInputEdges"),
                QStringLiteral("removeAdjacentInVertex( ObjectTemplateSharedPtr "
                               "n_adjacentInVertex)"),
                QSharedPointer<ExceptionSelko>());
        }
        // The caller's strong pointer keeps the rule alive here, so comparing weak pointers finds
        // the same entry as the live search in deleteAdjacentInVertex.
        const int index = m_adjacentInVertices.indexOf(n_adjacentInVertex.toWeakRef());
        if (index < 0) {
            throw NoElementExceptionSelko(n_adjacentInVertex->getId(),
                QStringLiteral("IPtrLinkerInputEdges"),
                QStringLiteral("removeAdjacentInVertex("
                               "ObjectTemplateSharedPtr "
                               "n_adjacentInVertex)"),
                QSharedPointer<ExceptionSelko>());
        }
        m_adjacentInVertices.removeAt(index);
    }

    virtual void removeAdjacentInVertex(const int index)
    {
        checkIndex(index, QStringLiteral("removeAdjacentInVertex(const int index"));
        // Only the content goes: emptying index 1 of [A, B, C] leaves C at index 2 and the size at
        // 3.
        m_adjacentInVertices[index] = QWeakPointer<T>();
    }

    virtual void deleteAdjacentInVertex(ObjectTemplateSharedPtr n_adjacentInVertex)
    {
        const QString method
            = QStringLiteral("deleteAdjacentInVertex(ObjectTemplateSharedPtr n_adjacentInVertex)");
        if (n_adjacentInVertex.isNull()) {
            throw PointerIsNull(
                QStringLiteral("IPtrLinkerInputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        const int index
            = indexOfLive([&n_adjacentInVertex](const ObjectTemplateSharedPtr &n_vertex) {
                  return n_vertex == n_adjacentInVertex;
              });
        if (index < 0) {
            throw NoElementExceptionSelko(n_adjacentInVertex->getId(),
                QStringLiteral("IPtrLinkerInputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        // The gap left here no longer matches any search, so a second call for the same rule
        // throws unless the rule is listed again.
        m_adjacentInVertices[index] = QWeakPointer<T>();
    }

    virtual void deleteAdjacentInVertex(const int index)
    {
        checkIndex(index, QStringLiteral("deleteAdjacentInVertex(const int index)"));
        m_adjacentInVertices.removeAt(index);
    }

    virtual void deleteAllInputNullPointersVertices()
    {
        // Gaps equal a default-constructed weak pointer, so [A, gap, B, gap] becomes [A, B] and B
        // moves from index 2 to 1. A link whose rule was destroyed still refers to its old control
        // block, does not compare equal and stays.
        m_adjacentInVertices.removeAll(QWeakPointer<T>());
    }

    virtual void removeAdjacentInVertex(const QString &n_adjacentInVertexId)
    {
        const int index = indexOfId(n_adjacentInVertexId,
            QStringLiteral("removeAdjacentInVertex(const QString& "
                           "n_adjacentInVertexId)"));
        m_adjacentInVertices.removeAt(index);
    }

    virtual void deleteAdjacentInVertex(const QString &n_adjacentInVertexId)
    {
        const int index = indexOfId(n_adjacentInVertexId,
            QStringLiteral("deleteAdjacentInVertex(const QString& "
                           "n_adjacentInVertexId)"));
        m_adjacentInVertices[index] = QWeakPointer<T>();
    }

    // Holding a rule here does not keep it alive, so an entry may be live, expired or empty;
    // promote it with toStrongRef and test the result before use.
    QList<QWeakPointer<T>> m_adjacentInVertices;

private:
    void checkIndex(int n_index, const QString &n_method) const
    {
        // With three entries, 0 to 2 pass while -1 and 3 throw. A bad index is reported as
        // PointerIsNull, not as a missing element, which matters to callers that catch by type.
        if (n_index < 0 || n_index >= m_adjacentInVertices.size()) {
            throw PointerIsNull(
                QStringLiteral("IPtrLinkerInputEdges"), n_method, QSharedPointer<ExceptionSelko>());
        }
    }

    template <class Predicate> int indexOfLive(Predicate n_matches) const
    {
        for (int i = 0; i < m_adjacentInVertices.size(); ++i) {
            // The strong pointer keeps the rule alive while the predicate looks at it, and the
            // null test lets predicates dereference without a check of their own.
            const ObjectTemplateSharedPtr vertex = m_adjacentInVertices.at(i).toStrongRef();
            if (!vertex.isNull() && n_matches(vertex)) {
                return i;
            }
        }
        return -1;
    }

    // Turns a missing id into an exception, so callers can use the returned index without testing
    // it. Gaps and expired entries have no id to compare and are passed over.
    int indexOfId(const QString &n_id, const QString &n_method) const
    {
        const int index = indexOfLive(
            [&n_id](const ObjectTemplateSharedPtr &n_vertex) { return n_vertex->getId() == n_id; });
        if (index < 0) {
            throw NoElementExceptionSelko(n_id, QStringLiteral("IPtrLinkerInputEdges"), n_method,
                QSharedPointer<ExceptionSelko>());
        }
        return index;
    }
};

#endif // IPTRLINKERINPUTEDGES_H
