/*
 * Keeps the ordered weak references from one parameter to its consumers, with edits by pointer,
 * position or id and read access as pointers, ids or a count. Repeated entries are meaningful
 * here, so each removal by pointer or id touches just the first match and leaves the others. Every
 * lookup or index check comes before the change, so a call that throws leaves the list as it was.
 * The count and the pointer list include gaps, whereas the id list leaves them out, so their
 * lengths can differ.
 */
#ifndef IPTRLINKEROUTPUTEDGES_H
#define IPTRLINKEROUTPUTEDGES_H

#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

// Weak links of a parameter to the rules that consume it: one entry per input link, so a
// rule that takes the parameter under two names is listed twice. Remove and delete differ
// as in the producing list.
template <class T> class IPtrLinkerOutputEdges
{
public:
    using ObjectTemplateSharedPtr = QSharedPointer<T>;

    IPtrLinkerOutputEdges() = default;
    // Repeats in n_vertices are kept, since each stands for an input link of its own.
    explicit IPtrLinkerOutputEdges(const QList<ObjectTemplateSharedPtr> &n_vertices)
    {
        for (const ObjectTemplateSharedPtr &vertex : n_vertices) {
            m_adjacentOutVertices.append(vertex.toWeakRef());
        }
    }
    virtual ~IPtrLinkerOutputEdges() = default;

    // Counts entries, not distinct live rules: [R, R, gap] gives 3, although only one rule is
    // behind it.
    virtual int countOfAdjacentOutVertex() const { return m_adjacentOutVertices.size(); }

    // One element per entry; null for entries that are not live.
    virtual QList<ObjectTemplateSharedPtr> getAdjacentOutVertices() const
    {
        QList<ObjectTemplateSharedPtr> result;
        result.reserve(m_adjacentOutVertices.size());
        for (const QWeakPointer<T> &weak : m_adjacentOutVertices) {
            // Appending null as well keeps element i of the result matched to entry i of the list.
            // The strong pointers keep the rules alive for as long as the caller holds the result.
            result.append(weak.toStrongRef());
        }
        return result;
    }

    // Entries that are not live are skipped, so a position in this result cannot be used as an
    // index into the links. A rule listed twice gives its id twice: [R, gap, R] yields two ids.
    virtual QList<QString> getOutputIdsList() const
    {
        QList<QString> result;
        for (const QWeakPointer<T> &weak : m_adjacentOutVertices) {
            const ObjectTemplateSharedPtr vertex = weak.toStrongRef();
            if (!vertex.isNull()) {
                result.append(vertex->getId());
            }
        }
        return result;
    }

    virtual void addAdjacentOutVertex(ObjectTemplateSharedPtr n_adjacentOutVertex)
    {
        // There is deliberately no search for an existing entry, unlike in the producing list;
        // dropping repeats would lose the second link of a rule that takes the parameter under two
        // names.
        m_adjacentOutVertices.append(n_adjacentOutVertex.toWeakRef());
    }

    virtual void removeAdjacentOutVertex(ObjectTemplateSharedPtr n_adjacentOutVertex)
    {
        const QString method = QStringLiteral(
            "removeAdjacentOutVertex(ObjectTemplateSharedPtr n_adjacentOutVertex)");
        if (n_adjacentOutVertex.isNull()) {
            throw PointerIsNull(
                QStringLiteral("IPtrLinkerOutputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        // Finds the first entry only: removing R from [R, S, R] leaves [S, R], so a rule with two
        // links needs two calls to disappear.
        const int index = m_adjacentOutVertices.indexOf(n_adjacentOutVertex.toWeakRef());
        if (index < 0) {
            throw NoElementExceptionSelko(n_adjacentOutVertex->getId(),
                QStringLiteral("IPtrLinkerOutputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        m_adjacentOutVertices.removeAt(index);
    }

    virtual void removeAdjacentOutVertex(const int index)
    {
        checkIndex(index, QStringLiteral("removeAdjacentOutVertex(const int index"));
        // The entry becomes a gap and still counts in countOfAdjacentOutVertex until the gaps are
        // swept.
        m_adjacentOutVertices[index] = QWeakPointer<T>();
    }

    virtual void deleteAdjacentOutVertex(ObjectTemplateSharedPtr n_adjacentOutVertex)
    {
        const QString method = QStringLiteral(
            "deleteAdjacentOutVertex(ObjectTemplateSharedPtr n_adjacentOutVertex)");
        if (n_adjacentOutVertex.isNull()) {
            throw PointerIsNull(
                QStringLiteral("IPtrLinkerOutputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        const int index
            = indexOfLive([&n_adjacentOutVertex](const ObjectTemplateSharedPtr &n_vertex) {
                  return n_vertex == n_adjacentOutVertex;
              });
        if (index < 0) {
            throw NoElementExceptionSelko(n_adjacentOutVertex->getId(),
                QStringLiteral("IPtrLinkerOutputEdges"), method, QSharedPointer<ExceptionSelko>());
        }
        // The emptied entry is skipped by the next search, so repeated calls work through the
        // repeats: [R, S, R] becomes [gap, S, R], then [gap, S, gap], and a third call throws.
        m_adjacentOutVertices[index] = QWeakPointer<T>();
    }

    virtual void deleteAdjacentOutVertex(const int index)
    {
        checkIndex(index, QStringLiteral("deleteAdjacentOutVertex(const int index)"));
        // Later entries move down by one, so a caller erasing several indexes should go from the
        // highest to the lowest.
        m_adjacentOutVertices.removeAt(index);
    }

    virtual void deleteAllOutputNullPointersVertices()
    {
        // Clears all gaps in one pass and keeps the order of the rest; indexes taken before the
        // call may no longer fit.
        m_adjacentOutVertices.removeAll(QWeakPointer<T>());
    }

    virtual void removeAdjacentOutVertex(const QString &n_adjacentOutVertexId)
    {
        const int index = indexOfId(n_adjacentOutVertexId,
            QStringLiteral("removeAdjacentOutVertex(const QString& "
                           "n_adjacentOutVertexId)"));
        m_adjacentOutVertices.removeAt(index);
    }

    virtual void deleteAdjacentOutVertex(const QString &n_adjacentOutVertexId)
    {
        const int index = indexOfId(n_adjacentOutVertexId,
            QStringLiteral("deleteAdjacentOutVertex(const QString& "
                           "n_adjacentOutVertexId)"));
        m_adjacentOutVertices[index] = QWeakPointer<T>();
    }

    QList<QWeakPointer<T>> m_adjacentOutVertices;

private:
    void checkIndex(int n_index, const QString &n_method) const
    {
        // An empty list rejects every index, 0 included, and the exception is PointerIsNull as for
        // a null argument.
        if (n_index < 0 || n_index >= m_adjacentOutVertices.size()) {
            throw PointerIsNull(QStringLiteral("IPtrLinkerOutputEdges"), n_method,
                QSharedPointer<ExceptionSelko>());
        }
    }

    // Returns the lowest matching position or -1. Each entry is promoted first, so n_matches
    // always receives a non-null pointer.
    template <class Predicate> int indexOfLive(Predicate n_matches) const
    {
        for (int i = 0; i < m_adjacentOutVertices.size(); ++i) {
            const ObjectTemplateSharedPtr vertex = m_adjacentOutVertices.at(i).toStrongRef();
            if (!vertex.isNull() && n_matches(vertex)) {
                return i;
            }
        }
        return -1;
    }

    // Never returns a negative index: an id without a live entry throws, carrying the id and the
    // name of the calling method.
    int indexOfId(const QString &n_id, const QString &n_method) const
    {
        const int index = indexOfLive(
            [&n_id](const ObjectTemplateSharedPtr &n_vertex) { return n_vertex->getId() == n_id; });
        if (index < 0) {
            throw NoElementExceptionSelko(n_id, QStringLiteral("IPtrLinkerOutputEdges"), n_method,
                QSharedPointer<ExceptionSelko>());
        }
        return index;
    }
};

#endif // IPTRLINKEROUTPUTEDGES_H
