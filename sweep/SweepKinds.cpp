// The kinds of bodies that end a bare engine, each with its name and shortest body, and which kind
// a body that ended one falls in.
#include "SweepKinds.h"

#include "SweepObjects.h"

#include <QStringList>

namespace {

using Body = SweepSpace::Body;
using Way = SweepSpace::Way;

// Takes a name as an item's when it reads as an unsigned decimal number: "0" and "12" do, while
// "length", "-1" and an empty name do not.
bool isIndex(const QString &n_name)
{
    bool number = false;
    n_name.toUInt(&number);
    return number;
}

// Both counts here and in setter, so one body can meet a getter's rule and a setter's rule; the
// order of the table then decides its kind.
bool getter(Way n_way)
{
    return n_way == Way::Getter || n_way == Way::Both || n_way == Way::InheritedGetter
        || n_way == Way::InheritedBoth || n_way == Way::SharedGetter || n_way == Way::SharedBoth
        || n_way == Way::GetterBeside;
}

bool setter(Way n_way)
{
    return n_way == Way::Setter || n_way == Way::Both || n_way == Way::InheritedSetter
        || n_way == Way::InheritedBoth || n_way == Way::SharedSetter || n_way == Way::SharedBoth;
}

// Covers a built-in given as the plain value. The ways that give the object itself are left to
// itself(), so a rule that means both has to ask for both.
bool value(Way n_way)
{
    return n_way == Way::Value || n_way == Way::InheritedValue || n_way == Way::SharedValue
        || n_way == Way::ValueBeside;
}

// These ways meet none of getter, setter and value, and the rules that use them look at no
// function for them.
bool itself(Way n_way)
{
    return n_way == Way::Itself || n_way == Way::InheritedItself || n_way == Way::SharedItself;
}

// Compares whole paths, so n_holder has to bring its closing dot: "Array.prototype." and "pop"
// match "Array.prototype.pop" and nothing longer.
bool among(const QString &n_function, const QString &n_holder, const QStringList &n_names)
{
    for (const QString &name : n_names) {
        if (n_function == n_holder + name) {
            return true;
        }
    }
    return false;
}

bool ofArrays(const QString &n_function, const QStringList &n_names)
{
    return among(n_function, QStringLiteral("Array.prototype."), n_names);
}

// The methods of String.prototype that make their this a text: all but toString, valueOf and
// localeCompare; and Object.prototype.toLocaleString, which calls the object's toString.
bool makesItsThisAText(const QString &n_function)
{
    // Lists the exceptions rather than the methods, so every other path under String.prototype
    // counts without being named here. The constructor, whose path is "String", lacks the prefix
    // and does not count.
    static const QStringList OTHERS
        = { QStringLiteral("String.prototype.toString"), QStringLiteral("String.prototype.valueOf"),
              QStringLiteral("String.prototype.localeCompare") };
    return (n_function.startsWith(QLatin1String("String.prototype."))
               && !OTHERS.contains(n_function))
        || n_function == QLatin1String("Object.prototype.toLocaleString");
}

// Whether the reader calls Function.prototype.connect or disconnect, with arguments, on a this
// that is no object: undefined, null, a number or a text. A reader of the sweep calls a built-in
// on the object, an array of it or a function, so none of its bodies does.
bool callsASignalOnNoObject(const Body &n_body)
{
    static const QStringList SIGNALS = { QStringLiteral("Function.prototype.connect"),
        QStringLiteral("Function.prototype.disconnect") };
    if (!SIGNALS.contains(n_body.readerFunction)) {
        return false;
    }
    // The rule reads the reader's text, so it depends on the form "path.call(this, arguments)"
    // with nothing before the path.
    const QString called = n_body.readerFunction + QStringLiteral(".call(");
    if (!n_body.reader.startsWith(called)) {
        return false;
    }
    // Cuts the opening and the last character, taken as the closing bracket:
    // "Function.prototype.connect.call(undefined, 1, 2)" leaves "undefined, 1, 2" and so three
    // places. Splitting an empty text still gives one empty place, so first() has an entry to
    // return.
    const QStringList places
        = n_body.reader.mid(called.size()).chopped(1).split(QStringLiteral(", "));
    const QString &self = places.first();
    bool number = false;
    self.toDouble(&number);
    // Judged by the literal's spelling: a text is known by its opening single quote and a number
    // by being readable as one. An object literal or a name such as o meets none of these.
    const bool noObject = self == QLatin1String("undefined") || self == QLatin1String("null")
        || number || self.startsWith(QLatin1Char('\''));
    // The first place is the this, so a second one is needed for there to be an argument:
    // "call(undefined)" alone does not count.
    return noObject && places.size() > 1;
}

// The two properties Error.prototype.toString reads to make an error a text, which is why they
// share their rules.
bool namesAnError(const QString &n_name)
{
    return n_name == QLatin1String("name") || n_name == QLatin1String("message");
}

} // namespace

// Builds the whole table once. The rules are stored in m_kinds and called long after the
// constructor returns, so whatever they use from here is captured by value; a reference to a local
// would dangle.
SweepKinds::SweepKinds()
{
    const QString length = QStringLiteral("length");
    // The rules of the kinds of a text made without end, which a thrown value's line meets too.
    const auto madeATextByToString = [](const Body &n_body) {
        // In { toString: ''.big }, big makes its this a text, which calls toString, which is big
        // again. A getter comes to the same, because reading toString already runs the method.
        return n_body.name == QLatin1String("toString") && (value(n_body.way) || getter(n_body.way))
            && makesItsThisAText(n_body.function);
    };
    const auto madeATextByValueOf = [](const Body &n_body) {
        // The way alone tells that the built-in stands beside a toString that yields no text; the
        // name is not asked for. Making the object a text then falls through to valueOf, which
        // starts the same round.
        return (n_body.way == Way::ValueBeside || n_body.way == Way::GetterBeside)
            && makesItsThisAText(n_body.function);
    };
    const auto runWithoutInput = [](const Body &n_body) {
        // The functions that count when the expression is not put there itself. For the ways of
        // itself() the list is not consulted.
        static const QStringList RUNNING = { QStringLiteral("Array.prototype.reverse"),
            QStringLiteral("Array.prototype.sort"), QStringLiteral("Object.prototype.valueOf"),
            QStringLiteral("RegExp.prototype.exec"), QStringLiteral("RegExp.prototype.test"),
            QStringLiteral("Function.prototype.call"), QStringLiteral("Function.prototype.apply"),
            QStringLiteral("RegExp") };
        // The kind is found by its name in SweepObjects, so the two texts must stay the same:
        // renaming it there would stop this rule from ever holding.
        return SweepObjects::kinds().at(n_body.kind).name == QLatin1String("regular expression")
            && (n_body.name == QLatin1String("toString") || n_body.name == QLatin1String("valueOf"))
            && (itself(n_body.way) || RUNNING.contains(n_body.function));
    };
    // The order matters: classify gives the first kind that fits, and its number is the place
    // here. A body with Array.prototype.shift under "0" in the way Both meets the setter's rule,
    // third in the table, and the item getter's rule, seventh, and falls in the third. Inserting a
    // kind shifts the numbers after it and may take bodies from later kinds.
    m_kinds = {
        { QStringLiteral("the getter of length is pop, push, shift, unshift, slice, indexOf, "
                         "lastIndexOf or reverse"),
            QStringLiteral("var o = {}; o.__defineGetter__('length', [].pop); o.length;"),
            Ending::Stack,
            [length](const Body &n_body) {
                // Each of these methods starts by reading the length of its this, which runs the
                // getter, which is the method again.
                return n_body.name == length && getter(n_body.way)
                    && ofArrays(n_body.function,
                        { QStringLiteral("pop"), QStringLiteral("push"), QStringLiteral("shift"),
                            QStringLiteral("unshift"), QStringLiteral("slice"),
                            QStringLiteral("indexOf"), QStringLiteral("lastIndexOf"),
                            QStringLiteral("reverse") });
            } },
        { QStringLiteral("the getter of name or message is Error.prototype.toString"),
            QStringLiteral(
                "var o = {}; o.__defineGetter__('name', Error.prototype.toString); o.name;"),
            Ending::Stack,
            [](const Body &n_body) {
                // Error.prototype.toString reads both name and message of its this, so as the
                // getter of either it calls itself.
                return namesAnError(n_body.name) && getter(n_body.way)
                    && n_body.function == QLatin1String("Error.prototype.toString");
            } },
        { QStringLiteral("the setter of length is pop, push, shift, splice or unshift, or the "
                         "setter of an item push, reverse, shift or unshift"),
            QStringLiteral("var o = {}; o.__defineSetter__('length', [].push); o.length = 0;"),
            Ending::Stack,
            [length](const Body &n_body) {
                // Here it is the writing that recurs. In the shortest body, o.length = 0 calls
                // push with 0; push stores the item and then writes the new length, which calls
                // push again. The two lists differ because the methods write different things:
                // reverse, for one, moves items but never writes the length.
                return setter(n_body.way)
                    && ((n_body.name == length
                            && ofArrays(n_body.function,
                                { QStringLiteral("pop"), QStringLiteral("push"),
                                    QStringLiteral("shift"), QStringLiteral("splice"),
                                    QStringLiteral("unshift") }))
                        || (isIndex(n_body.name)
                            && ofArrays(n_body.function,
                                { QStringLiteral("push"), QStringLiteral("reverse"),
                                    QStringLiteral("shift"), QStringLiteral("unshift") })));
            } },
        { QStringLiteral("toString, or its getter, is a method of String.prototype that makes its "
                         "this a text, or Object.prototype.toLocaleString"),
            QStringLiteral("String({ toString: ''.big });"), Ending::Stack, madeATextByToString },
        { QStringLiteral("toISOString is Date.prototype.toJSON"),
            QStringLiteral("({ toISOString: Date.prototype.toJSON }).toISOString();"),
            Ending::Stack,
            [](const Body &n_body) {
                // Date.prototype.toJSON calls toISOString on its this, so it meets itself. No way
                // is asked for, since the name and the function settle it.
                return n_body.name == QLatin1String("toISOString")
                    && n_body.function == QLatin1String("Date.prototype.toJSON");
            } },
        { QStringLiteral("an error whose name or message gives the error back, or a new error "
                         "whose name or message does the same (the getter on Error.prototype is "
                         "Error), made a text"),
            QStringLiteral("var o = new Error(); o.name = o; String(o);"), Ending::Stack,
            [](const Body &n_body) {
                // Making an error a text makes its name and message texts. If one of them is the
                // error, the same work starts over. As getters, sort, reverse and valueOf return
                // their this, which is that error; the methods that make their this a text start
                // the round from inside the getter. Error.prototype.toString as the getter has
                // already been taken by the second kind.
                return namesAnError(n_body.name)
                    && (itself(n_body.way)
                        || (getter(n_body.way)
                            && (ofArrays(n_body.function,
                                    { QStringLiteral("sort"), QStringLiteral("reverse") })
                                || n_body.function == QLatin1String("Object.prototype.valueOf")
                                || n_body.function == QLatin1String("Error")
                                || makesItsThisAText(n_body.function))));
            } },
        { QStringLiteral("the getter of an item is pop, shift, slice, indexOf, lastIndexOf or "
                         "reverse"),
            QStringLiteral("var o = { length: 1 }; o.__defineGetter__(0, [].pop); o[0];"),
            Ending::Stack,
            [](const Body &n_body) {
                // These methods read items as well as the length. With length 1, pop reads item 0,
                // whose getter is pop. push, which is in the list for the length, is missing here
                // because it writes items without reading them.
                return isIndex(n_body.name) && getter(n_body.way)
                    && ofArrays(n_body.function,
                        { QStringLiteral("pop"), QStringLiteral("shift"), QStringLiteral("slice"),
                            QStringLiteral("indexOf"), QStringLiteral("lastIndexOf"),
                            QStringLiteral("reverse") });
            } },
        { QStringLiteral("valueOf is such a method, where toString is no function or gives an "
                         "object"),
            QStringLiteral("String({ toString: 0, valueOf: ''.big });"), Ending::Stack,
            madeATextByValueOf },
        { QStringLiteral(
              "a regular expression made a text whose toString, or whose valueOf "
              "beside a toString that is no function or gives an object, runs the "
              "expression without input: the expression itself, given as the value or "
              "given back by the getter (reverse, sort, Object.prototype.valueOf), a "
              "new one (RegExp as the getter on RegExp.prototype), or exec, test, call or "
              "apply; the engine's error for the missing input makes the expression a "
              "text again"),
            QStringLiteral("var o = /a/g; o.toString = o; String(o);"), Ending::Stack,
            runWithoutInput },
        { QStringLiteral("the getter of an item of an array, held by a prototype of it other than "
                         "Array.prototype, is concat"),
            QStringLiteral("var o = [, 1]; o.__proto__ = {}; o.__proto__.__defineGetter__(0, "
                           "[].concat); o[0];"),
            Ending::Stack,
            [](const Body &n_body) {
                // In the shortest body the array has a hole at 0, so the read goes on to the
                // prototype's getter. There concat copies the items of its this, the array, and
                // reads the hole at 0 again.
                return isIndex(n_body.name) && getter(n_body.way)
                    && n_body.function == QLatin1String("Array.prototype.concat");
            } },
        { QStringLiteral(
              "the getter of toJSON on Object.prototype is RegExp, and an object is made "
              "JSON: each value's toJSON is a new regular expression, which "
              "JSON.stringify calls on the value's key, and whose match, an array, it "
              "makes JSON in turn"),
            QStringLiteral(
                "Object.prototype.__defineGetter__('toJSON', RegExp); JSON.stringify({});"),
            Ending::Stack,
            [](const Body &n_body) {
                return n_body.name == QLatin1String("toJSON") && getter(n_body.way)
                    && n_body.function == QLatin1String("RegExp");
            } },
        { QStringLiteral(
              "the sort, the program's on the program's engine and the engine's own on a "
              "bare engine, as the getter of length or of an item, or as the setter of "
              "an item: it reads the length and the items, and writes the items"),
            QStringLiteral("var o = {}; o.__defineGetter__('length', [].sort); o.length;"),
            Ending::Stack,
            [length](const Body &n_body) {
                // The lists of the kinds above for length and items leave sort out, so such bodies
                // come down to this one. A setter of length does not count, because sort reads the
                // length but does not write it.
                return n_body.function == QLatin1String("Array.prototype.sort")
                    && ((n_body.name == length && getter(n_body.way))
                        || (isIndex(n_body.name) && (getter(n_body.way) || setter(n_body.way))));
            } },
        { QStringLiteral(
              "Function.prototype.connect or disconnect called with arguments on what is "
              "no object"),
            QStringLiteral("Function.prototype.connect.call(undefined, 1, 2);"), Ending::Other,
            [](const Body &n_body) { return callsASignalOnNoObject(n_body); } },
        { QStringLiteral("a thrown object whose lineNumber is an object whose toString, or "
                         "valueOf beside a toString that is no function or gives an object, is "
                         "such a method of texts, or a regular expression run so: an engine "
                         "carrying an agent makes the line a number at the throw, where a bare "
                         "engine lives"),
            QStringLiteral("try { throw { lineNumber: { toString: ''.big } }; } catch (e) { }"),
            Ending::Stack,
            [madeATextByToString, madeATextByValueOf, runWithoutInput](const Body &n_body) {
                // Takes the three rules of texts as they are and adds the reader, so a change to
                // one of them changes this kind too. Such a body may also meet an earlier kind's
                // rule; the flag bareLives, set on this entry alone, keeps them apart.
                return n_body.reader == SweepReaders::LINE_THROWN
                    && (madeATextByToString(n_body) || madeATextByValueOf(n_body)
                        || runWithoutInput(n_body));
            },
            true },
    };
}

// Takes the first entry that fits in ending, engine and rule. A body read by LINE_THROWN with
// String.prototype.big as the value of toString, ending on the stack, gives 3 when n_bareLives is
// false and 13 when it is true.
int SweepKinds::classify(const SweepSpace::Body &n_body, Ending n_ending, bool n_bareLives) const
{
    for (int kind = 0; kind < m_kinds.size(); ++kind) {
        const Kind &entry = m_kinds.at(kind);
        // The ending and the flag must be equal, not merely allowed: a body that meets the rule of
        // connect but ran out of stack does not fall in that kind. The rule comes last, so it runs
        // only for entries the two plain comparisons let through.
        if (entry.ending == n_ending && entry.bareLives == n_bareLives && entry.holds(n_body)) {
            return kind;
        }
    }
    // Not a place in kinds(), so a caller has to test for it before looking the kind up.
    return -1;
}
