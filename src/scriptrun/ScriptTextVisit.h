// An object whose text is being made, told apart by the script code run since.
#ifndef SCRIPTTEXTVISIT_H
#define SCRIPTTEXTVISIT_H

#include "ScriptRun.h"

#include <QScriptValue>

#include <algorithm>
#include <iterator>

// An object whose text is being made, with how many functions of script code the run on its engine
// had entered when the text was begun. An object met again with the same count is asked for its
// text again with no code of the script's run between: the engine's own functions would do again
// what they did, without end (an error named by itself).
struct ScriptTextVisit
{
    qint64 objectId = 0;
    // -1 where no run is in progress on the engine: such a visit is never taken for a repeat.
    qint64 scriptEntries = -1;

    static ScriptTextVisit of(const QScriptValue &n_object, const ScriptRun *n_run)
    {
        return { n_object.objectId(), n_run != nullptr ? n_run->scriptEntries() : -1 };
    }

    // Whether n_visits, the texts being made around this one, hold it already.
    template <typename Visits> bool isRepeatIn(const Visits &n_visits) const
    {
        return scriptEntries >= 0
            && std::find(std::cbegin(n_visits), std::cend(n_visits), *this) != std::cend(n_visits);
    }

    bool operator==(const ScriptTextVisit &n_other) const
    {
        return objectId == n_other.objectId && scriptEntries == n_other.scriptEntries;
    }
};

#endif // SCRIPTTEXTVISIT_H
