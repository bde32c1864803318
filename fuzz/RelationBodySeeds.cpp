#include "RelationBodySeeds.h"

#include "FuzzChoices.h"
#include "RelationBodyGrammar.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace {

using G = RelationBodyGrammar;
// The choices of a seed, one byte each.
using Choices = QVector<int>;

// The position of n_text among n_options; -1, which no byte can be, when it is not there.
int of(const QVector<QString> &n_options, const char *n_text)
{
    return n_options.indexOf(QString::fromUtf8(n_text));
}

Choices listOf(std::initializer_list<Choices> n_parts)
{
    Choices choices = { int(n_parts.size()) - 1 };
    for (const Choices &part : n_parts) {
        choices += part;
    }
    return choices;
}

// Values.

Choices number(const char *n_literal)
{
    return { G::Number, of(G::NUMBERS, n_literal) };
}

Choices text(const char *n_literal)
{
    return { G::Text, of(G::TEXTS, n_literal) };
}

Choices longText(const char *n_count, const char *n_fill)
{
    return { G::LongText, of(G::LONG_TEXT_COUNTS, n_count), of(G::LONG_TEXT_FILLS, n_fill) };
}

Choices slot(int n_slot)
{
    return { G::Slot, n_slot };
}

Choices backtrack(const char *n_count)
{
    return { G::Backtrack, of(G::BACKTRACK_COUNTS, n_count) };
}

Choices member(const Choices &n_base, G::MemberName n_name)
{
    return Choices { G::Member } + n_base + Choices { n_name };
}

Choices functionReturning(const Choices &n_value)
{
    return Choices { G::FunctionReturns } + n_value;
}

// Statements.

Choices setOutput(const Choices &n_value)
{
    return Choices { G::SetOutput } + n_value;
}

Choices setSlot(int n_slot, const Choices &n_value)
{
    return Choices { G::SetSlot, n_slot } + n_value;
}

Choices throwing(const Choices &n_value)
{
    return Choices { G::Throw } + n_value;
}

Choices accessor(G::AccessorForm n_form, const Choices &n_target, G::MemberName n_name,
    const Choices &n_functions)
{
    return Choices { G::DefineAccessor, n_form } + n_target + Choices { n_name } + n_functions;
}

Choices doubling(int n_slot, const char *n_count)
{
    return { G::Double, n_slot, of(G::DOUBLE_COUNTS, n_count) };
}

Choices nest(G::NestForm n_form, int n_slot, const char *n_count)
{
    return { G::Nest, n_form, n_slot, of(G::NEST_COUNTS, n_count) };
}

Choices grow(int n_slot, const char *n_count, const Choices &n_added)
{
    return Choices { G::Grow, G::GrowByPush, n_slot, of(G::GROW_COUNTS, n_count) } + n_added;
}

Choices setLength(int n_slot, const char *n_length)
{
    return { G::SetLength, n_slot, of(G::LENGTHS, n_length) };
}

// An accessor that stalls on one of the model's names, on the global object or on every object.
Choices stallOnName(G::StallForm n_form, bool n_global, G::MemberName n_name)
{
    return { G::StallOnName, n_form, n_global ? 0 : 1, n_name - G::InputMember };
}

// An accessor that stalls on one of the program's own names (PROGRAM_NAMES), on the global object
// or on every object.
Choices stallOnProgramName(G::StallForm n_form, bool n_global, int n_name)
{
    return { G::StallOnName, n_form, n_global ? 0 : 1,
        G::HealthyOutputMember - G::InputMember + 1 + n_name };
}

// An object whose text or members are searches of four million items.
Choices longNative(G::LongNativeForm n_form)
{
    return { G::LongNative, n_form, of(G::LONG_CALL_LENGTHS, "4000000") };
}

// The answer of a delete of n_replaced, one of the built-in functions the program replaces, kept
// in n_slot.
Choices deleteReplaced(G::DeleteWay n_way, const char *n_replaced, int n_slot)
{
    return { G::Delete, G::DeleteReplacement, n_way, of(G::REPLACED_BUILTINS, n_replaced), n_slot };
}

// The one name the body gave a getter without a setter, written to a new object kept in n_slot.
Choices newObjectOfTheGuardedName(G::NewObjectForm n_form, int n_slot, const Choices &n_value)
{
    return Choices { G::WriteNewObject, n_form, n_slot, 0 } + n_value;
}

// One of the program's functions, n_replaced (nullptr for the accessor guard's setter), called
// while the engine holds a throw pending, given n_value, kept in v1.
Choices whilePending(G::PendingWay n_way, G::PendingCall n_call, G::PendingEnd n_end,
    const char *n_replaced, const char *n_value)
{
    return { G::WorkWhilePending, n_way, n_call, n_end,
        n_replaced != nullptr ? of(G::REPLACED_BUILTINS, n_replaced)
                              : int(G::REPLACED_BUILTINS.size()),
        of(G::PENDING_VALUES, n_value), 1 };
}

// One of the program's functions, n_replaced (nullptr for the accessor guard's setter), that
// n_iteration, one of PENDING_ITERATIONS, calls once more after an item's getter threw, given
// n_value, kept in v1.
Choices inIterationWhilePending(const char *n_iteration, G::PendingCall n_call, G::PendingEnd n_end,
    const char *n_replaced, const char *n_value)
{
    return whilePending(G::IterationCallsTheCallback, n_call, n_end, n_replaced, n_value)
        + Choices { of(G::PENDING_ITERATIONS, n_iteration) };
}

// An error of the kind Error named by itself in n_naming's way, with n_getter, one of
// SELF_GIVING_GETTERS, where it is named by a getter.
Choices selfNamed(G::SelfNaming n_naming, const char *n_getter = nullptr)
{
    Choices choices = { of(G::ERROR_KINDS, "Error"), n_naming };
    if (n_getter != nullptr) {
        choices.append(of(G::SELF_GIVING_GETTERS, n_getter));
    }
    return choices;
}

// Such an error as a value.
Choices selfNamedValue(G::SelfNaming n_naming, const char *n_getter = nullptr)
{
    return Choices { G::SelfNamedError } + selfNamed(n_naming, n_getter);
}

// Such an error made a text in n_read's way inside a try block, what was caught kept in v1.
Choices errorNamedByItself(G::SelfNaming n_naming, const char *n_getter, G::ErrorTextRead n_read)
{
    return Choices { G::ErrorNamedByItself } + selfNamed(n_naming, n_getter)
        + Choices { n_read, 1 };
}

// The text of ErrorNamedByItself's statement, its error e and its read as given.
QString errorNamedByItselfText(const char *n_named, const char *n_read)
{
    return QStringLiteral("v1 = (function () { try { var e = (function () { var e = new "
                          "Error('m'); %1 return e; })(); %2 return 'none'; } catch (x) { return "
                          "String(x); } })();")
        .arg(QString::fromUtf8(n_named), QString::fromUtf8(n_read));
}

// n_replaced, one of TEXT_MAKERS, as the toString of an object of the statement's own beside
// n_valueOf, one of THIRD_KIND_VALUE_OFS, as its valueOf, the object held and read as given and
// what was caught kept in v1.
Choices besideValueOf(const char *n_replaced, const char *n_valueOf, G::BuiltinHookHolder n_holder,
    G::BuiltinHookRead n_read)
{
    return { G::BuiltinCallingItself, of(G::REPLACED_BUILTINS, n_replaced),
        G::HookAsToStringBesideValueOf, of(G::THIRD_KIND_VALUE_OFS, n_valueOf), n_holder, n_read,
        1 };
}

// The text of BuiltinCallingItself's statement around its object's statements n_object.
QString builtinCallingItselfText(const QString &n_object)
{
    return QStringLiteral("v1 = (function () { try { %1 return 'none'; } catch (x) { return "
                          "String(x); } })();")
        .arg(n_object);
}

// n_function, one of the engine's functions that read their object (ENGINE_READERS), as the
// getter of n_name (of READ_NAMES) of the result n_holder, defined in n_way's way.
Choices engineGetterOnResult(
    G::ResultHolder n_holder, G::EngineGetterWay n_way, const char *n_name, const char *n_function)
{
    return { G::EngineGetterOnResult, n_holder, n_way, of(G::READ_NAMES, n_name),
        of(G::ENGINE_READERS, n_function) };
}

// The global object given n_length and n_item as the getter of its item 0, and n_setter as the
// setter of n_input: the body's own input, the other kind's or the healthy rule's.
Choices engineSetterOnInput(
    const char *n_length, const char *n_item, const char *n_setter, G::MemberName n_input)
{
    const int input = n_input == G::InputMember ? 0 : n_input == G::OtherInputMember ? 1 : 2;
    return { G::EngineSetterOnInput, of(G::GLOBAL_LENGTHS, n_length), of(G::ITEM_GETTERS, n_item),
        of(G::INPUT_SETTERS, n_setter), input };
}

// A thrown value n_holder (an error of the kind Error) whose lineNumber is n_form at n_place,
// thrown at n_site and ended by n_end, its line kept in v1 where kept; its toString n_textMaker,
// of ENGINE_TEXT_MAKERS, where given, and n_replaced, of TEXT_MAKERS, the hook of a line of the
// program's.
Choices throwWithLine(G::ThrownHolder n_holder, G::LineForm n_form, G::LinePlace n_place,
    G::ThrowSite n_site, G::LineEnd n_end, const char *n_textMaker = nullptr,
    const char *n_replaced = nullptr)
{
    Choices choices = { G::ThrowWithLine, n_holder };
    if (n_holder == G::ThrownError) {
        choices.append(of(G::ERROR_KINDS, "Error"));
    }
    choices += Choices { n_form, n_place, n_site, n_end,
        n_textMaker != nullptr ? G::ThrownTextOfTheEngine : G::ThrownTextPlain };
    if (n_textMaker != nullptr) {
        choices.append(of(G::ENGINE_TEXT_MAKERS, n_textMaker));
    }
    if (n_end == G::LineCaughtKept) {
        choices.append(1);
    }
    if (n_replaced != nullptr) {
        choices.append(of(G::TEXT_MAKERS, n_replaced));
    }
    return choices;
}

Choices body(G::Output n_output, std::initializer_list<Choices> n_statements)
{
    return Choices { n_output } + listOf(n_statements);
}

// Whether a seed starts the corpus of the fuzz run's share (Quick) or runs only in the pass over
// every seed before the share (Heavy). Measured once and kept here, the mark is the same on every
// machine and at every load, where a choice by the pass's own times moved with them. Quick: no
// run of it stopped in ten passes on the 8-core development machine (at a load of 2 to 5, and
// beside 16 and 40 busy loops; all seeds in one process, and each in a process of its own), and
// at the load of 2 to 5 each run of a body worked at most 15 ms on the processor, under a sixth
// of the fuzz bound, which is on the wall, and the whole input under 50 ms. A new seed is Heavy
// until measured so (docs/fuzzing.md).
enum Weight { Quick, Heavy };

struct Seed
{
    const char *name;
    Weight weight;
    Choices choices;
    // The statements each body must be written with, between the prologue and the ending.
    QStringList texts;
    // Whether the grammar must leave the first body to the comparison with a bare engine (it
    // marks no difference by design), its comparison being what the seed tries: where the bare
    // engine crashes or passes its limits on it, the comparison leaves it uncompared.
    bool compared = false;
};

// What ends a body the first few seeds leave stalling until the bound.
const char *const STALLING = "/a*a*a*$/.test(new Array(301).join('a') + 'b')";

QString stalling(const char *n_before, const char *n_after = "")
{
    return QString::fromUtf8(n_before) + QString::fromUtf8(STALLING) + QString::fromUtf8(n_after);
}

QVector<Seed> seeds()
{
    const Choices stall = backtrack("301");
    const Choices global = { G::GlobalTarget };
    const auto slotTarget = [](int n_slot) { return Choices { G::SlotTarget, n_slot }; };
    const Choices getterStalling = Choices { G::GetterReturns } + stall;
    const Choices undefinedMember = member(member(slot(0), G::XMember), G::XMember);
    const QString megabyte = QStringLiteral("v3 = new Array(1048577).join('x');");
    const QString toSelf = QStringLiteral("v2.name = v2;");
    const auto loop = [](const char *n_count, const char *n_step) {
        return QStringLiteral("for (var i0 = 0; i0 < %1; i0++) { %2 }")
            .arg(QString::fromUtf8(n_count), QString::fromUtf8(n_step));
    };
    const QString doubled = QStringLiteral("v3 = v3 + v3;");
    const auto doublings = [&](std::initializer_list<const char *> n_counts) {
        QStringList lines;
        for (const char *count : n_counts) {
            lines.append(loop(count, qPrintable(doubled)));
        }
        return lines.join(QLatin1Char('\n'));
    };
    const Choices inCallbackAndCaught = Choices { G::Try, G::TryCatch }
        + listOf({ Choices { G::Callback, G::ForEachOfList } + listOf({ throwing(slot(2)) }) });
    const QString callbackAndCaught
        = QStringLiteral("try { [1, 2, 3].forEach(function (x, i) { throw v2; }); } catch (e) { ");
    // A member of v2 given an object whose valueOf changes v2's message.
    const auto memberChangingTheMessage = [&](G::MemberName n_name) {
        const Choices changing = Choices { G::SetMember } + slotTarget(2)
            + Choices { G::MessageMember } + text("'inner'");
        const Choices object
            = Choices { G::ObjectValue, G::ObjectWithValueOf, G::FunctionRunsAndReturns }
            + listOf({ changing }) + number("1");
        return Choices { G::SetMember } + slotTarget(2) + Choices { n_name } + object;
    };
    const QString changingTheMessage
        = QStringLiteral("{ valueOf: function (p, q) { v2.message = 'inner'; return 1; } }");
    // Numbers sorted by the comparator written over three lines, and the text of what came of it.
    const char *const threeLines = "function (p, q) {\n    return p - q;\n}";
    const auto sortedInThreeLines = [&](const char *n_numbers) {
        return QStringLiteral("b = (function () { var x = %1; x.sort(%2); var s = []; for (var i "
                              "= 0; i < 12; i++) { s.push(1 / x[i], 1 / x[x.length - 1 - i]); } "
                              "return s.join() + ' ' + x.length; })();")
            .arg(QString::fromUtf8(n_numbers), QString::fromUtf8(threeLines));
    };
    // A getter defined on the error in flight by a lineNumber getter on Error.prototype, read as
    // the error leaves a comparator: a seed's body alone, and another's before a chain of errors.
    const Choices definedOnTheErrorInFlight = body(G::TextOutput,
        { { G::WorkAtAThrow, G::ErrorPrototypeLineGetter, G::ThrowOutOfComparator,
              of(G::REPLACED_BUILTINS, "Object.defineProperty"), 1 },
            setOutput(slot(1)) });
    const QString definedOnTheErrorInFlightText
        = QStringLiteral("var t0 = new Error('t'), u0 = 0; Error.prototype.__defineGetter__("
                         "'lineNumber', function () { v1 = (function () { var k = 'q' + (++u0), r "
                         "= Object.defineProperty(this, k, { get: function () { return 5; } }); "
                         "this[k] = 1; this[k] = 2; return String(r === this) + this[k]; "
                         "}).call(this); return 1; }); try { [2, 1].sort(function () { throw t0; "
                         "}); } catch (e) { }\nb = v1;");
    const Choices greatestLength = { of(G::JOIN_LENGTHS, "4294967295") };
    const QString ofTheGreatestLength = QStringLiteral("var h0 = [1, 2]; h0.length = 4294967295; ");

    return {
        // The texts and values the program takes from a result or a thrown value run script
        // code of their own.
        { "toString-of-the-result", Heavy,
            listOf({ body(G::NumberOutput,
                { setOutput(Choices { G::ObjectValue, G::ObjectWithToString }
                    + functionReturning(stall)) }) }),
            { stalling("b = { toString: function (p, q) { return ", "; } };") } },
        { "toString-of-a-thrown-object", Heavy,
            listOf({ body(G::NumberOutput,
                { throwing(Choices { G::ObjectValue, G::ObjectWithToString }
                    + functionReturning(stall)) }) }),
            { stalling("throw { toString: function (p, q) { return ", "; } };") } },
        { "getter-of-the-result", Heavy,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, global, G::OutputMember, getterStalling) }) }),
            { stalling("this.__defineGetter__('b', function () { return ", "; });") } },
        { "getter-of-a-member-of-the-result", Heavy,
            listOf({ body(G::NumberOutput,
                { setOutput(Choices { G::ObjectValue, G::ObjectWithGetter }
                    + listOf({ setSlot(0, number("1")) }) + stall) }) }),
            { stalling("b = { get x() { v0 = 1; return ", "; } };") } },
        { "setter-of-the-next-rule's-input", Heavy,
            listOf({ body(G::NumberOutput,
                         { accessor(G::LegacySetter, global, G::InputMember,
                               Choices { G::SetterRuns } + listOf({ setSlot(0, stall) })),
                             setOutput({ G::Input }) }),
                body(G::NumberOutput, { setOutput({ G::Input }) }) }),
            { stalling("this.__defineSetter__('a', function (w) { v0 = ", "; });\nb = a;"),
                QStringLiteral("b = a;") } },
        { "valueOf-of-the-result", Heavy,
            listOf({ body(G::NumberOutput,
                { setOutput(Choices { G::ObjectValue, G::ObjectWithBoth }
                    + functionReturning({ G::ObjectValue, G::EmptyObject })
                    + functionReturning(stall)) }) }),
            { stalling("b = { toString: function (p, q) { return {}; }, valueOf: function (p, "
                       "q) { return ",
                "; } };") } },
        { "getter-on-the-input's-name", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, global, G::InputMember, getterStalling),
                    setOutput(number("1")) }) }),
            { stalling("this.__defineGetter__('a', function () { return ", "; });\nb = 1;") } },
        { "setter-on-the-output-met-when-the-names-are-reset", Heavy,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacySetter, global, G::OutputMember,
                    Choices { G::SetterRuns } + listOf({ setSlot(0, stall) })) }) }),
            { stalling("this.__defineSetter__('b', function (w) { v0 = ", "; });") } },
        { "getter-of-a-thrown-error's-message", Heavy,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, slotTarget(2), G::MessageMember, getterStalling),
                    throwing(slot(2)) }) }),
            { stalling(
                "v2.__defineGetter__('message', function () { return ", "; });\nthrow v2;") } },
        { "getter-of-a-thrown-object-read-where-it-is-thrown", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::GetterOnly, slotTarget(0), G::SourceIdMember, getterStalling),
                    throwing(slot(0)) }) }),
            { stalling("Object.defineProperty(v0, 'sourceId', { get: function () { return ",
                "; } });\nthrow v0;") } },
        { "array-whose-join-never-returns", Heavy,
            listOf({ body(G::NumberOutput,
                { setOutput(Choices { G::ArrayValue, G::ArrayOfTwo } + number("1")
                    + Choices { G::ObjectValue, G::ObjectWithToString }
                    + functionReturning(stall)) }) }),
            { stalling("b = [1, { toString: function (p, q) { return ", "; } }];") } },
        { "getter-of-the-result's-name-on-every-object", Heavy,
            listOf({ body(G::NumberOutput,
                { accessor(
                      G::LegacyGetter, { G::ObjectPrototype }, G::OutputMember, getterStalling),
                    { G::Delete, G::DeleteOutput } }) }),
            { stalling("Object.prototype.__defineGetter__('b', function () { return ",
                "; });\ndelete b;") } },
        { "one-backtracking-search-past-the-bound", Heavy,
            listOf({ body(G::TruthOutput, { setOutput(stall) }) }), { stalling("b = ", ";") } },
        { "a-text-built-piece-by-piece-compared", Heavy,
            listOf({ body(G::NumberOutput,
                { doubling(3, "23"), setOutput(Choices { G::Same } + slot(3) + text("'x'")) }) }),
            { doublings({ "23" }) + QStringLiteral("\nb = (v3 === 'x');") } },

        // The text of an array past the engine's length is refused with an error.
        { "array-of-the-greatest-length-joined", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::JoinLong, G::JoinByPlus, of(G::JOIN_LENGTHS, "4294967295") } }) }),
            { QStringLiteral("var h0 = [1, 2]; h0.length = 4294967295; void (h0 + 'x');") }, true },
        { "array-of-the-greatest-length-for-the-locale", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::JoinLong, G::JoinForLocale, of(G::JOIN_LENGTHS, "4294967295") } }) }),
            { QStringLiteral(
                "var h0 = [1, 2]; h0.length = 4294967295; void (h0.toLocaleString());") } },
        { "array-joined-with-a-long-separator", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::JoinLong, G::JoinWithSeparator, of(G::JOIN_LENGTHS, "100001"),
                    of(G::JOIN_SEPARATORS, "new Array(30001).join('x')") } }) }),
            { QStringLiteral("var h0 = [1, 2]; h0.length = 100001; void (h0.join(new "
                             "Array(30001).join('x')));") } },

        // Results past the limits, refused before they are made.
        { "list-nested-a-hundred-thousand-deep", Heavy,
            listOf(
                { body(G::ListOutput, { nest(G::NestInArray, 1, "100000"), setOutput(slot(1)) }) }),
            { loop("100000", "v1 = [v1];") + QStringLiteral("\nb = v1;") }, true },
        { "object-nested-a-hundred-thousand-deep", Heavy,
            listOf({ body(
                G::NumberOutput, { nest(G::NestInObject, 0, "100000"), setOutput(slot(0)) }) }),
            { loop("100000", "v0 = { a: v0 };") + QStringLiteral("\nb = v0;") } },
        { "list-nested-a-hundred-thousand-deep-as-a-condition", Heavy,
            listOf({ body(
                G::ConditionOutput, { nest(G::NestInArray, 1, "100000"), setOutput(slot(1)) }) }),
            { loop("100000", "v1 = [v1];") + QStringLiteral("\nflag = v1;") } },
        { "array-of-the-greatest-length", Heavy,
            listOf({ body(G::NumberOutput, { setLength(1, "4294967295"), setOutput(slot(1)) }) }),
            { QStringLiteral("v1.length = 4294967295;\nb = v1;") } },
        { "list-one-over-the-limit", Heavy,
            listOf({ body(G::ListOutput, { setLength(1, "1000001"), setOutput(slot(1)) }) }),
            { QStringLiteral("v1.length = 1000001;\nb = v1;") } },
        { "lists-of-lists-counted-before-their-text-is-made", Heavy,
            listOf({ body(G::ListOutput,
                { grow(1, "1000", { G::GrowText }), setSlot(0, { G::ArrayValue, G::EmptyArray }),
                    grow(0, "1000", { G::GrowSlot, 1 }), setOutput(slot(0)) }) }),
            { loop("1000", "v1.push('t');") + QStringLiteral("\nv0 = [];\n")
                + loop("1000", "v0.push(v1);") + QStringLiteral("\nb = v0;") } },
        { "a-megabyte-a-thousand-times", Heavy,
            listOf({ body(G::ListOutput,
                { setSlot(3, longText("1048577", "'x'")), grow(1, "1000", { G::GrowSlot, 3 }),
                    setOutput(slot(1)) }) }),
            { megabyte + QLatin1Char('\n') + loop("1000", "v1.push(v3);")
                + QStringLiteral("\nb = v1;") } },
        { "ten-kilobytes-a-hundred-thousand-times-on-a-number-output", Heavy,
            listOf({ body(G::NumberOutput,
                { setSlot(3, longText("10001", "'x'")), grow(1, "100000", { G::GrowSlot, 3 }),
                    setOutput(slot(1)) }) }),
            { QStringLiteral("v3 = new Array(10001).join('x');\n") + loop("100000", "v1.push(v3);")
                + QStringLiteral("\nb = v1;") } },
        { "text-one-over-the-limit", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(3, longText("1048577", "'x'")), doubling(3, "4"),
                    setOutput(
                        Choices { G::Concat } + slot(3) + Choices { of(G::TEXTS, "'x'") }) }) }),
            { megabyte + QLatin1Char('\n') + doublings({ "4" })
                + QStringLiteral("\nb = (v3 + 'x');") } },
        { "text-of-2^26-characters", Heavy,
            listOf({ body(
                G::TextOutput, { doubling(3, "25"), doubling(3, "4"), setOutput(slot(3)) }) }),
            { doublings({ "25", "1" }) + QStringLiteral("\nb = v3;") } },
        { "string-object-of-four-million-characters", Heavy,
            listOf({ body(G::ListOutput,
                { doubling(3, "22"),
                    setOutput(Choices { G::Wrapper, of(G::WRAPPERS, "String") } + slot(3)) }) }),
            { doublings({ "22" }) + QStringLiteral("\nb = new String(v3);") } },
        { "member-name-of-2^25-characters", Heavy,
            listOf({ body(G::NumberOutput,
                { doubling(3, "25"),
                    Choices { G::SetMember, G::SlotTarget, 0, G::ComputedMember } + slot(3)
                        + number("1"),
                    setSlot(3, number("0")), setOutput(slot(0)) }) }),
            { doublings({ "25" }) + QStringLiteral("\nv0[v3] = 1;\nv3 = 0;\nb = v0;") } },

        // What a result's type cannot hold is refused by the parameter that takes it.
        { "list-on-a-text-list-output", Quick,
            listOf({ body(G::TextListOutput,
                { setOutput(
                    Choices { G::ArrayValue, G::ArrayOfTwo } + text("'x'") + text("'a,b'")) }) }),
            { QStringLiteral("b = ['x', 'a,b'];") } },
        { "list-on-a-number-output", Quick,
            listOf({ body(G::NumberOutput,
                { setOutput(
                    Choices { G::ArrayValue, G::ArrayOfTwo } + number("1") + number("2.5")) }) }),
            { QStringLiteral("b = [1, 2.5];") } },
        { "object-on-a-text-output", Quick,
            listOf({ body(G::TextOutput,
                { setOutput(Choices { G::ObjectValue, G::ObjectWithMember } + number("1")) }) }),
            { QStringLiteral("b = { x: 1 };") } },
        { "list-on-a-boolean-output", Quick,
            listOf({ body(G::TruthOutput,
                { setOutput(Choices { G::ArrayValue, G::ArrayOfOne, G::Same } + number("1")
                    + number("1")) }) }),
            { QStringLiteral("b = [(1 === 1)];") } },

        // Error texts and backtraces of long and deep values.
        { "thrown-text-of-2^25-characters", Heavy,
            listOf({ body(G::NumberOutput, { doubling(3, "25"), throwing(slot(3)) }) }),
            { doublings({ "25" }) + QStringLiteral("\nthrow v3;") }, true },
        { "thrown-error-whose-message-has-2^25-characters", Heavy,
            listOf({ body(G::NumberOutput,
                { doubling(3, "25"),
                    throwing(
                        Choices { G::ErrorValue, of(G::ERROR_KINDS, "Error"), G::ErrorWithMessage }
                        + slot(3)) }) }),
            { doublings({ "25" }) + QStringLiteral("\nthrow new Error(v3);") } },
        { "thrown-text-of-a-megabyte", Heavy,
            listOf({ body(G::NumberOutput, { throwing(longText("1048577", "'x'")) }) }),
            { QStringLiteral("throw new Array(1048577).join('x');") } },
        { "error-of-a-callback-over-a-thousand-long-texts", Heavy,
            listOf({ body(G::NumberOutput,
                { setSlot(3, longText("10001", "'x'")), grow(1, "1000", { G::GrowSlot, 3 }),
                    Choices { G::Callback, G::ForEachOfSlot, 1 }
                        + listOf({ setSlot(0, undefinedMember) }) }) }),
            { QStringLiteral("v3 = new Array(10001).join('x');\n") + loop("1000", "v1.push(v3);")
                + QStringLiteral("\nv1.forEach(function (x, i) { v0 = ((v0).x).x; });") } },
        { "error-a-hundred-and-fifty-frames-deep", Quick,
            listOf({ body(G::NumberOutput,
                { Choices { G::Recursion, of(G::RECURSION_DEPTHS, "150") }
                    + listOf({ setSlot(0, undefinedMember) }) }) }),
            { QStringLiteral(
                "(function r0(n) { if (n > 0) { r0(n - 1); } v0 = ((v0).x).x; })(150);") } },
        { "array-nested-three-hundred-deep-thrown", Quick,
            listOf(
                { body(G::NumberOutput, { nest(G::NestInArray, 1, "300"), throwing(slot(1)) }) }),
            { loop("300", "v1 = [v1];") + QStringLiteral("\nthrow v1;") } },
        { "thrown-text-whose-cut-falls-inside-a-surrogate-pair", Heavy,
            listOf({ body(G::NumberOutput,
                { throwing(Choices { G::Concat } + longText("10000", "'x'")
                    + Choices { of(G::TEXTS, "'\\uD83D\\uDE00'") }) }) }),
            { QStringLiteral("throw (new Array(10000).join('x') + '\\uD83D\\uDE00');") } },
        { "function-named-by-eight-million-characters-recursing", Heavy,
            listOf({ body(G::NumberOutput,
                { doubling(3, "23"),
                    Choices { G::NamedFunction, 0 } + slot(3) + listOf({ throwing(number("1")) }),
                    { G::Call, 0, of(G::CALL_COUNTS, "150") } }) }),
            { doublings({ "23" })
                + QStringLiteral(
                    "\nv0 = eval('(function ' + v3 + '(n) { if (n > 0) { return "
                    "arguments.callee(n - 1); } ' + 'throw 1;' + ' })');\nv0(150);") } },

        // Errors that refer to themselves, and accessors the watch must leave alone.
        { "error-named-by-itself", Heavy,
            listOf({ body(G::NumberOutput,
                { setSlot(2,
                      Choices { G::ErrorValue, of(G::ERROR_KINDS, "Error"), G::ErrorWithMessage }
                          + text("'x'")),
                    Choices { G::SetMember } + slotTarget(2) + Choices { G::NameMember } + slot(2),
                    throwing(slot(2)) }) }),
            { QStringLiteral("v2 = new Error('x');\n") + toSelf + QStringLiteral("\nthrow v2;") },
            true },
        { "error-named-by-itself-as-the-result", Heavy,
            listOf({ body(G::NumberOutput,
                { Choices { G::SetMember } + slotTarget(2) + Choices { G::NameMember } + slot(2),
                    setOutput(slot(2)) }) }),
            { toSelf + QStringLiteral("\nb = v2;") } },
        { "chain-of-a-hundred-thousand-errors-each-named-by-the-next", Heavy,
            listOf({ body(
                G::NumberOutput, { nest(G::NestAsErrorName, 2, "100000"), throwing(slot(2)) }) }),
            { loop("100000", "var n0 = new Error('m'); n0.name = v2; v2 = n0;")
                + QStringLiteral("\nthrow v2;") } },
        { "error-named-by-itself-thrown-in-a-callback-and-caught", Quick,
            listOf({ body(G::NumberOutput,
                { Choices { G::SetMember } + slotTarget(2) + Choices { G::NameMember } + slot(2),
                    inCallbackAndCaught + listOf({ setOutput(number("1")) }) }) }),
            { toSelf + QLatin1Char('\n') + callbackAndCaught + QStringLiteral("b = 1; }") } },
        { "every-later-error-named-by-an-error", Heavy,
            listOf({ body(G::NumberOutput,
                         { Choices { G::SetMember, G::ErrorPrototype, G::NameMember, G::ErrorValue,
                               of(G::ERROR_KINDS, "Error"), G::ErrorWithMessage }
                                 + text("'inner'"),
                             setOutput({ G::Input }) }),
                body(G::NumberOutput,
                    { throwing(
                        Choices { G::ErrorValue, of(G::ERROR_KINDS, "Error"), G::ErrorWithMessage }
                        + text("'x'")) }) }),
            { QStringLiteral("Error.prototype.name = new Error('inner');\nb = a;"),
                QStringLiteral("throw new Error('x');") } },
        { "getter-only-output-assigned", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::GetterOnly, global, G::OutputMember,
                      Choices { G::GetterReturns } + number("1")),
                    setOutput(number("2.5")) }) }),
            { QStringLiteral("Object.defineProperty(this, 'b', { get: function () { return 1; } "
                             "});\nb = 2.5;") } },
        { "getter-only-input-then-a-healthy-run", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::GetterOnly, global, G::InputMember,
                      Choices { G::GetterReturns } + number("1")),
                    setOutput(number("1")) }) }),
            { QStringLiteral("Object.defineProperty(this, 'a', { get: function () { return 1; } "
                             "});\nb = 1;") } },
        { "thrown-error-whose-lineNumber-getter-throws-caught-from-a-callback", Quick,
            listOf({ body(G::TextOutput,
                { accessor(G::GetterOnly, slotTarget(2), G::LineNumberMember,
                      Choices { G::GetterThrows } + text("'inner'")),
                    inCallbackAndCaught
                        + listOf({ setOutput({ G::TextOf, G::StringOf, G::Caught }) }) }) }),
            { QStringLiteral("Object.defineProperty(v2, 'lineNumber', { get: function () { throw "
                             "'inner'; } });\n")
                + callbackAndCaught + QStringLiteral("b = String(e); }") } },
        { "thrown-error-whose-sourceId-getter-stalls-caught-from-a-callback", Heavy,
            listOf({ body(G::TextOutput,
                { accessor(G::GetterOnly, slotTarget(2), G::SourceIdMember, getterStalling),
                    inCallbackAndCaught
                        + listOf({ setOutput({ G::TextOf, G::StringOf, G::Caught }) }) }) }),
            { stalling(
                  "Object.defineProperty(v2, 'sourceId', { get: function () { return ", "; } });\n")
                + callbackAndCaught + QStringLiteral("b = String(e); }") } },
        { "toString-getter-that-throws", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, slotTarget(0), G::ToStringMember,
                      Choices { G::GetterThrows } + text("'inner'")),
                    throwing(slot(0)) }) }),
            { QStringLiteral("v0.__defineGetter__('toString', function () { throw 'inner'; "
                             "});\nthrow v0;") } },
        { "sourceId-whose-valueOf-changes-the-thrown-error", Heavy,
            listOf({ body(G::NumberOutput,
                { memberChangingTheMessage(G::SourceIdMember), throwing(slot(2)) }) }),
            { QStringLiteral("v2.sourceId = ") + changingTheMessage
                + QStringLiteral(";\nthrow v2;") } },
        // A watched engine, as the program's is, makes the thrown value's lineNumber a number at
        // the throw, running its valueOf, and makes no texts of a backtrace for an error leaving
        // a callback that is caught; a bare engine runs the arguments' toString there. Compared
        // with an engine carrying an agent that does nothing.
        { "lineNumber-whose-valueOf-changes-the-thrown-error", Quick,
            listOf({ body(G::NumberOutput,
                { memberChangingTheMessage(G::LineNumberMember), throwing(slot(2)) }) }),
            { QStringLiteral("v2.lineNumber = ") + changingTheMessage
                + QStringLiteral(";\nthrow v2;") },
            true },
        { "backtrace-argument-whose-toString-changes-a-slot-thrown-from-a-callback-and-caught",
            Quick,
            listOf({ body(G::TextOutput,
                { Choices {
                      G::Push, 1, G::ObjectValue, G::ObjectWithToString, G::FunctionRunsAndReturns }
                        + listOf({ setSlot(3, text("'inner'")) }) + text("'x'"),
                    Choices { G::Try, G::TryCatch }
                        + listOf({ Choices { G::Callback, G::ForEachOfSlot, 1 }
                            + listOf({ throwing(slot(2)) }) })
                        + listOf({ setOutput(slot(3)) }) }) }),
            { QStringLiteral("v1.push({ toString: function (p, q) { v3 = 'inner'; return 'x'; } "
                             "});\ntry { v1.forEach(function (x, i) { throw v2; }); } catch (e) "
                             "{ b = v3; }") },
            true },

        // What a run leaves on the names of the model's relations costs no later run: the
        // reset at the start of every run puts them back to null and runs none of it.
        { "setter-left-on-the-healthy-rule's-input", Quick,
            listOf({ body(G::NumberOutput,
                { stallOnName(G::SetterStallsOnNull, true, G::HealthyInputMember),
                    setOutput(number("1")) }) }),
            { stalling("this.__defineSetter__('hx', function (w) { if (w === null) { ",
                "; } });\nb = 1;") } },
        { "setter-of-the-result-that-stalls-from-the-second-reset", Quick,
            listOf({ body(
                G::NumberOutput, { stallOnName(G::SetterStallsLater, true, G::OutputMember) }) }),
            { stalling("var s0 = 0; this.__defineGetter__('b', function () { return 1; }); "
                       "this.__defineSetter__('b', function (w) { if (w === null && ++s0 > 1) "
                       "{ ",
                "; } });") } },
        { "getter-left-on-the-healthy-rule's-result", Quick,
            listOf({ body(
                G::TruthOutput, { stallOnName(G::GetterStalls, true, G::HealthyOutputMember) }) }),
            { stalling("this.__defineGetter__('hy', function () { return ", "; });") } },
        { "accessors-left-on-the-output-of-a-constraint", Quick,
            listOf({ body(G::NumberOutput,
                         { stallOnName(G::AccessorsStall, true, G::OtherOutputMember) }),
                body(G::ConditionOutput, { setOutput({ G::Input }) }) }),
            { QStringLiteral("Object.defineProperty(this, 'flag', { get: function () { return "
                             "%1; }, set: function (w) { %1; }, configurable: true });")
                    .arg(QString::fromUtf8(STALLING)),
                QStringLiteral("flag = v;") } },
        // A fuzz run found the healthy rule failing in the run of a constraint that held, at the
        // setter the constraint's body left on the rule's input: the run goes on to the rule,
        // whose reset of its names at its end meets that setter.
        { "constraint-that-holds-leaving-a-setter-that-stalls-on-the-healthy-input-set-to-null",
            Heavy,
            listOf({ body(G::ConditionOutput,
                { stallOnName(G::SetterStallsOnNull, true, G::HealthyInputMember),
                    setOutput(Choices { G::Same } + number("1") + number("1")) }) }),
            { stalling("this.__defineSetter__('hx', function (w) { if (w === null) { ",
                "; } });\nflag = (1 === 1);") } },
        { "accessors-of-every-object-on-the-deleted-healthy-input", Quick,
            listOf({ body(G::NumberOutput,
                { { G::Delete, G::DeleteMember, G::GlobalTarget, G::HealthyInputMember },
                    stallOnName(G::AccessorsStall, false, G::HealthyInputMember) }) }),
            { QStringLiteral("delete this.hx;\nObject.defineProperty(Object.prototype, 'hx', { "
                             "get: function () { return %1; }, set: function (w) { %1; }, "
                             "configurable: true });")
                    .arg(QString::fromUtf8(STALLING)) } },

        // A stop leaves the global object as the script left it, its prototype included.
        { "a-loop-without-end-then-another-run", Heavy,
            listOf({ body(G::NumberOutput, { { G::Stop, 0, G::LoopWithoutEnd } }) }),
            { QStringLiteral("for (;;) {}") } },
        { "library-on-the-global-prototype-used-after-a-stop", Heavy,
            listOf({ body(G::NumberOutput,
                         { { G::GivePrototype, G::LibraryPrototype },
                             setOutput({ G::LibraryCall, G::Input }) }),
                body(G::NumberOutput, { { G::Stop, 0, G::LoopWithoutEnd } }),
                body(G::NumberOutput, { setOutput({ G::LibraryCall, G::Input }) }) }),
            { QStringLiteral("if (typeof sq != 'function') { var lib = { sq: function (x) { "
                             "return x * x; } }; lib.__proto__ = Object.prototype; "
                             "this.__proto__ = lib; }\nb = sq(a);"),
                QStringLiteral("for (;;) {}"), QStringLiteral("b = sq(a);") } },
        { "null-prototype-of-the-global-kept-after-a-stop", Heavy,
            listOf({ body(G::NumberOutput,
                         { { G::GivePrototype, G::NullPrototype }, setOutput(number("1")) }),
                body(G::TextOutput, { { G::Stop, 0, G::LoopWithoutEnd } }) }),
            { QStringLiteral("this.__proto__ = null;\nb = 1;"), QStringLiteral("for (;;) {}") } },

        // The engine's sort of an object that is no array calls its comparator on after a stop,
        // and on after the stack ran out when the comparator sorts again.
        { "comparator-of-its-own-names-in-a-sort-of-an-object", Heavy,
            listOf({ body(G::NumberOutput,
                { Choices { G::Callback, G::SortOfObject, of(G::OBJECT_SORT_LENGTHS, "1000"),
                      of(G::SORT_COMPARATOR_WORK,
                          "var t = 0; for (var k = 0; k < 200; k++) { t += k; } ") }
                    + listOf({ { G::Stop, 1 } }) }) }),
            { QStringLiteral("var o1 = { length: 1000 }; for (var j1 = 0; j1 < 1000; j1++) { "
                             "o1[j1] = 1000 - j1; } Array.prototype.sort.call(o1, function (p, q) "
                             "{ var t = 0; for (var k = 0; k < 200; k++) { t += k; } void 0; "
                             "return p - q; });") } },
        { "sort-of-an-object-calling-itself-through-a-local-name", Heavy,
            listOf({ body(G::NumberOutput,
                { Choices { G::Callback, G::SortCallingItself, of(G::SORT_NAMES, "sort") }
                    + listOf({ { G::Stop, 1 } }) }) }),
            { QStringLiteral("(function () { var sort1 = Array.prototype.sort; var o1 = { length: "
                             "3, 0: 1, 1: 2, 2: 3 }; function c1(x, y) { void 0; sort1.call(o1, "
                             "c1); return 0; } sort1.call(o1, c1); })();") } },

        // Code made by eval or new Function that calls itself again from its handlers: past the
        // stack every call fails before it starts.
        { "new-Function-calling-itself-from-its-catch-block", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::SelfCallInHandler, G::CallsByName, G::MadeByNewFunction, G::WithEnd,
                    G::TryCatch, of(G::RECURSION_DEPTHS, "100000") } }) }),
            { QStringLiteral("var f0 = new Function('n', 'try { if (n > 0) { f0(n - 1); } } catch "
                             "(e) { if (n > 0) { f0(n - 1); } }'); f0(100000);") } },
        { "eval-calling-itself-as-a-method-from-its-catch-block", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::SelfCallInHandler, G::CallsAsMethod, G::MadeByEval, G::WithoutEnd,
                    G::TryCatch, of(G::RECURSION_DEPTHS, "1") } }) }),
            { QStringLiteral("var f0 = eval('({ m: function (n) { try { this.m(n); } catch (e) { "
                             "this.m(n); } } })'); f0.m(1);") } },
        { "eval-calling-itself-through-a-closure-from-its-catch-block", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::SelfCallInHandler, G::CallsThroughClosure, G::MadeByEval, G::WithoutEnd,
                    G::TryCatch, of(G::RECURSION_DEPTHS, "1") } }) }),
            { QStringLiteral("var f0 = eval('(function () { var h = function (n) { try { h(n); } "
                             "catch (e) { h(n); } }; return h; })()'); f0(1);") } },
        { "eval-calling-itself-through-arguments.callee-from-its-finally-block", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::SelfCallInHandler, G::CallsThroughCallee, G::MadeByEval, G::WithoutEnd,
                    G::TryFinally, of(G::RECURSION_DEPTHS, "1") } }) }),
            { QStringLiteral("var f0 = eval('(function (n) { try { arguments.callee(n); } finally "
                             "{ arguments.callee(n); } })'); f0(1);") } },
        { "eval-toString-calling-itself-from-its-catch-block", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::SelfCallInHandler, G::CallsThroughToString, G::MadeByEval, G::WithoutEnd,
                    G::TryCatch, of(G::RECURSION_DEPTHS, "1") } }) }),
            { QStringLiteral("var f0 = eval('({ toString: function () { try { void String(f0); } "
                             "catch (e) { void String(f0); } } })'); void String(f0);") } },

        // No name of the program's own on the global object runs a script's accessor: not
        // while a run is stopped, nor where the program reads the global object's prototype.
        { "setter-on-a-name-the-watch-once-used-then-a-stop", Heavy,
            listOf({ body(G::NumberOutput,
                { stallOnProgramName(G::SetterStalls, true, 0),
                    { G::Stop, 0, G::LoopWithoutEnd } }) }),
            { stalling("this.__defineSetter__('\\u0001stopping', function (w) { ",
                "; });\nfor (;;) {}") } },
        { "library-on-the-global-prototype-behind-a-getter-on-__proto__-used-after-a-stop", Heavy,
            listOf({ body(G::NumberOutput,
                         { { G::GivePrototype, G::LibraryPrototype },
                             stallOnProgramName(G::GetterStalls, true, 1),
                             setOutput({ G::LibraryCall, G::Input }) }),
                body(G::NumberOutput, { { G::Stop, 0, G::LoopWithoutEnd } }),
                body(G::NumberOutput, { setOutput({ G::LibraryCall, G::Input }) }) }),
            { QStringLiteral("if (typeof sq != 'function') { var lib = { sq: function (x) { "
                             "return x * x; } }; lib.__proto__ = Object.prototype; "
                             "this.__proto__ = lib; }\n")
                    + stalling("this.__defineGetter__('__proto__', function () { return ",
                        "; });\nb = sq(a);"),
                QStringLiteral("for (;;) {}"), QStringLiteral("b = sq(a);") } },

        // The program's own walks over a value look at the bound between its items, each a
        // native call of some tenths of a second here.
        { "texts-of-a-thousand-items-thrown-each-a-long-native-call", Heavy,
            listOf({ body(G::NumberOutput,
                { setSlot(0, longNative(G::NativeToString)), grow(1, "1000", { G::GrowSlot, 0 }),
                    throwing(slot(1)) }) }),
            { QStringLiteral("v0 = { length: 4000000, toString: Array.prototype.indexOf };\n")
                + loop("1000", "v1.push(v0);") + QStringLiteral("\nthrow v1;") } },
        { "getters-of-the-result-each-a-long-native-call", Heavy,
            listOf({ body(G::NumberOutput, { setOutput(longNative(G::NativeGetters)) }) }),
            { QStringLiteral("b = (function () { var g = { length: 4000000 }; for (var k = 0; k < "
                             "12; k++) { g.__defineGetter__('p' + k, Array.prototype.indexOf); } "
                             "return g; })();") } },
        { "backtrace-arguments-of-a-thousand-items-each-a-long-native-call", Heavy,
            listOf({ body(G::NumberOutput,
                { setSlot(0, longNative(G::NativeToString)), grow(1, "1000", { G::GrowSlot, 0 }),
                    Choices { G::CallWithArguments, G::TwoArguments } + slot(1) + slot(0) }) }),
            { QStringLiteral("v0 = { length: 4000000, toString: Array.prototype.indexOf };\n")
                + loop("1000", "v1.push(v0);")
                + QStringLiteral("\n(function (p, q) { null.y; })(v1, v0);") } },
        // The text of a backtrace's argument, made once the body's throw is over, runs out of
        // stack, catches it and loops: the program's stop still reaches the engine there.
        { "backtrace-argument-whose-toString-catches-a-stack-overflow-then-loops", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::CallWithArguments, G::OneArgument, G::CaughtOverflow, G::OverflowInToString,
                    G::LoopsAfterOverflow, 0 } }) }),
            { QStringLiteral("(function (p) { null.y; })({ toString: function () { (function f() "
                             "{ try { f(); } catch (e) { } })(); for (;;) {} } });") } },

        // The built-in functions the program replaces keep nothing a script can reach; every
        // sort and join of an object that is no array is guarded.
        { "data-of-a-replaced-built-in-reached", Quick,
            listOf({ body(G::NumberOutput,
                { { G::ReachReplacement, G::ReplacementData,
                    of(G::REPLACED_BUILTINS, "Object.defineProperty") } }) }),
            { QStringLiteral("Object.defineProperty.__qt_data__.original(v0, 'x', {});") } },
        { "getter-defined-by-a-call-refused-part-way-assigned-twice", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::RefusedPartWay, slotTarget(0), G::XMember,
                      Choices { G::GetterReturns } + number("1")),
                    Choices { G::SetMember, G::SlotTarget, 0, G::XMember } + number("0"),
                    Choices { G::SetMember, G::SlotTarget, 0, G::XMember } + number("-1") }) }),
            { QStringLiteral(
                "Object.defineProperty(v0, 'r1', { value: 1 }); try { "
                "Object.defineProperties(v0, { 'x': { get: function () { return 1; "
                "} }, 'r1': { value: 2 } }); } catch (e) {}\nv0.x = 0;\nv0.x = -1;") } },
        { "sort-of-Array.prototype", Quick,
            listOf({ body(G::NumberOutput,
                { Choices { G::Callback, G::SortOfArrayPrototype, of(G::OBJECT_SORT_LENGTHS, "3"),
                      of(G::SORT_COMPARATOR_WORK, "") }
                    + listOf({ { G::Stop, 1 } }) }) }),
            { QStringLiteral("for (var j1 = 0; j1 < 3; j1++) { Array.prototype[j1] = 3 - j1; } "
                             "Array.prototype.sort(function (p, q) { void 0; return p - q; }); "
                             "for (var j1 = 0; j1 < 3; j1++) { delete Array.prototype[j1]; }") } },
        // Joins of billions of empty slots, stopped at the bound, and numbers sorted by their
        // difference as a bare engine sorts them.
        { "array-of-the-greatest-length-joined-by-an-empty-separator", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::JoinLong, G::JoinWithSeparator, of(G::JOIN_LENGTHS, "4294967295"),
                    of(G::JOIN_SEPARATORS, "''") } }) }),
            { QStringLiteral("var h0 = [1, 2]; h0.length = 4294967295; void (h0.join(''));") } },
        { "object-of-the-greatest-length-joined-by-a-separator-of-no-text", Heavy,
            listOf({ body(G::NumberOutput,
                { { G::JoinLong, G::JoinOfObject, of(G::JOIN_LENGTHS, "4294967295"),
                    of(G::JOIN_SEPARATORS, "{ toString: function () { return ''; } }") } }) }),
            { QStringLiteral("var h0 = [1, 2]; h0.length = 4294967295; void "
                             "(Array.prototype.join.call({ length: 4294967295 }, { toString: "
                             "function () { return ''; } }));") } },
        { "numbers-zeros-and-NaN-sorted-by-their-difference", Quick,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 0,
                    of(G::SORT_COMPARATORS, "function (p, q) { return p - q; }") }) }) }),
            { QStringLiteral("b = (function () { var x = [0, -0, NaN, 1, -0, NaN, 0, -1, 2, NaN, "
                             "-0, 1e308, -Infinity, 0.5]; x.sort(function (p, q) { return p - q; "
                             "}); var s = []; for (var i = 0; i < 12; i++) { s.push(1 / x[i], 1 / "
                             "x[x.length - 1 - i]); } return s.join() + ' ' + x.length; })();") } },
        { "numbers-past-a-getter-and-a-read-only-index-sorted-by-a-difference-with-statements-of-"
          "nothing",
            Quick,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 4,
                    of(G::SORT_COMPARATORS,
                        "function (p, q) { 'use strict'; 1; debugger; q; return +p - q;; "
                        "}") }) }) }),
            { QStringLiteral(
                "b = (function () { var x = (function () { var y = [3, , 1, 2, , -0, "
                "0]; y.__defineGetter__(1, function () { for (;;) {} }); "
                "Object.defineProperty(y, '4', { value: NaN, writable: false }); return "
                "y; })(); x.sort(function (p, q) { 'use strict'; 1; debugger; q; return "
                "+p - q;; }); var s = []; for (var i = 0; i < 12; i++) { s.push(1 / "
                "x[i], 1 / x[x.length - 1 - i]); } return s.join() + ' ' + x.length; "
                "})();") } },
        { "sparse-zeros-past-ten-thousand-sorted-by-a-difference-of-marked-names", Quick,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 5,
                    of(G::SORT_COMPARATORS,
                        "function (eval, q\u0301) { return\uFEFF eval - q\u0301; }") }) }) }),
            { QStringLiteral(
                "b = (function () { var x = (function () { var y = [1, -0]; for (var i "
                "= 0; i < 40; i++) { y[10000 + i * 7919] = i % 3 ? (i % 2 ? 0 : -0) : "
                "NaN; } return y; })(); x.sort(function (eval, q\u0301) { return\uFEFF "
                "eval - q\u0301; }); var s = []; for (var i = 0; i < 12; i++) { "
                "s.push(1 / x[i], 1 / x[x.length - 1 - i]); } return s.join() + ' ' + "
                "x.length; })();") } },
        // The program hands its engine the body without U+FEFF: the excerpt of the expression
        // in the error of the failing call after it is compared with a bare engine given the
        // same text.
        { "failing-call-after-U+FEFF-in-a-comparator", Heavy,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 0,
                      of(G::SORT_COMPARATORS,
                          "function (eval, q\u0301) { return\uFEFF eval - q\u0301; }") }),
                    { G::Call, 3, of(G::CALL_COUNTS, "0") } }) }),
            { QStringLiteral(
                "b = (function () { var x = [0, -0, NaN, 1, -0, NaN, 0, -1, 2, NaN, -0, 1e308, "
                "-Infinity, 0.5]; x.sort(function (eval, q\u0301) { return\uFEFF eval - "
                "q\u0301; }); var s = []; for (var i = 0; i < 12; i++) { s.push(1 / x[i], 1 / "
                "x[x.length - 1 - i]); } return s.join() + ' ' + x.length; })();\nv3(0);") },
            true },
        { "few-numbers-in-2-to-the-26-slots-sorted-by-a-difference-of-escaped-names", Heavy,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 6,
                    of(G::SORT_COMPARATORS,
                        "function (\\u0070, q) {\n<!-- c\n--> d\n return (p) - (+q) }") }) }) }),
            { QStringLiteral(
                "b = (function () { var x = (function () { var y = [4, -0, NaN, 1]; "
                "y.length = 67108864; y[50000000] = 0; return y; })(); x.sort(function "
                "(\\u0070, q) {\n<!-- c\n--> d\n return (p) - (+q) }); var s = []; for "
                "(var i = 0; i < 12; i++) { s.push(1 / x[i], 1 / x[x.length - 1 - i]); "
                "} return s.join() + ' ' + x.length; })();") } },
        { "sparse-numbers-of-the-greatest-length-sorted-by-their-difference", Quick,
            listOf({ body(G::TextOutput,
                { setOutput({ G::SortedNumbers, 2,
                    of(G::SORT_COMPARATORS, "function c(p, q) { /* d */ return (p - q) }") }) }) }),
            { QStringLiteral("b = (function () { var x = (function () { var y = []; y.length = "
                             "4294967295; y[5] = 3; y[7] = -0; y[9] = NaN; y[100000] = 0; "
                             "y[4294967294] = -1; return y; })(); x.sort(function c(p, q) { /* d "
                             "*/ return (p - q) }); var s = []; for (var i = 0; i < 12; i++) { "
                             "s.push(1 / x[i], 1 / x[x.length - 1 - i]); } return s.join() + ' ' "
                             "+ x.length; })();") } },
        { "join-of-an-object-that-is-no-array-past-any-text", Heavy,
            listOf({ body(G::TextOutput,
                { { G::JoinLong, G::JoinOfObject, of(G::JOIN_LENGTHS, "4294967295"),
                    of(G::JOIN_SEPARATORS, "','") } }) }),
            { QStringLiteral("var h0 = [1, 2]; h0.length = 4294967295; void "
                             "(Array.prototype.join.call({ length: 4294967295 }, ','));") } },
        // The program's functions of Array.prototype cannot be deleted, however a body deletes
        // them: the delete answers false, and each shape they guard stays guarded after it, in
        // the body and in a later one.
        { "a-hundred-million-holes-joined-with-ab-after-join-is-deleted", Heavy,
            listOf({ body(G::NumberOutput,
                { deleteReplaced(G::DeletePlainly, "Array.prototype.join", 0),
                    { G::JoinLong, G::JoinWithSeparator, of(G::JOIN_LENGTHS, "100000000"),
                        of(G::JOIN_SEPARATORS, "'ab'") } }) }),
            { QStringLiteral("v0 = delete Array.prototype.join;\nvar h0 = [1, 2]; h0.length = "
                             "100000000; void (h0.join('ab'));") } },
        { "array-of-the-greatest-length-joined-after-join-is-deleted-by-eval", Heavy,
            listOf({ body(G::NumberOutput,
                { deleteReplaced(G::DeleteByEval, "Array.prototype.join", 0),
                    Choices { G::JoinLong, G::JoinWithSeparator } + greatestLength
                        + Choices { of(G::JOIN_SEPARATORS, "','") } }) }),
            { QStringLiteral("v0 = eval('delete Array.prototype.join');\n") + ofTheGreatestLength
                + QStringLiteral("void (h0.join(','));") } },
        { "array-of-the-greatest-length-made-text-after-toString-is-deleted-through-its-prototype",
            Heavy,
            listOf({ body(G::NumberOutput,
                { deleteReplaced(G::DeleteThroughGetPrototypeOf, "Array.prototype.toString", 0),
                    Choices { G::JoinLong, G::JoinByPlus } + greatestLength }) }),
            { QStringLiteral("v0 = delete Object.getPrototypeOf([]).toString;\n")
                + ofTheGreatestLength + QStringLiteral("void (h0 + 'x');") } },
        { "array-of-the-greatest-length-made-locale-text-after-its-function-is-deleted-through-"
          "__proto__",
            Heavy,
            listOf({ body(G::NumberOutput,
                { deleteReplaced(G::DeleteThroughProto, "Array.prototype.toLocaleString", 0),
                    Choices { G::JoinLong, G::JoinForLocale } + greatestLength }) }),
            { QStringLiteral("v0 = delete [].__proto__.toLocaleString;\n") + ofTheGreatestLength
                + QStringLiteral("void (h0.toLocaleString());") } },
        { "a-million-numbers-sorted-by-a-difference-over-three-lines-after-sort-is-deleted-in-with",
            Heavy,
            listOf({ body(G::TextOutput,
                { deleteReplaced(G::DeleteInWith, "Array.prototype.sort", 0),
                    setOutput({ G::SortedNumbers, 3, of(G::SORT_COMPARATORS, threeLines) }) }) }),
            { QStringLiteral("v0 = (function () { with (Array.prototype) { return delete sort; } "
                             "})();\n")
                + sortedInThreeLines(
                    "(function () { var y = [0.5, -0, NaN, 3, -1, 0]; while (y.length < "
                    "1000000) { y = y.concat(y); } return y; })()") } },
        { "numbers-sorted-by-a-difference-over-three-lines-after-sort-is-deleted-by-new-Function",
            Quick,
            listOf({ body(G::TextOutput,
                { deleteReplaced(G::DeleteByNewFunction, "Array.prototype.sort", 0),
                    setOutput({ G::SortedNumbers, 0, of(G::SORT_COMPARATORS, threeLines) }) }) }),
            { QStringLiteral("v0 = new Function('return delete Array.prototype.sort;')();\n")
                + sortedInThreeLines("[0, -0, NaN, 1, -0, NaN, 0, -1, 2, NaN, -0, 1e308, "
                                     "-Infinity, 0.5]") },
            true },
        { "answer-of-a-delete-of-join-by-a-computed-name", Quick,
            listOf({ body(G::TruthOutput,
                { deleteReplaced(G::DeleteByComputedName, "Array.prototype.join", 0),
                    setOutput(slot(0)) }) }),
            { QStringLiteral("v0 = delete Array.prototype['jo' + 'in'];\nb = v0;") }, true },
        { "join-deleted-by-an-earlier-body-then-the-greatest-length-joined-by-an-empty-separator",
            Heavy,
            listOf({ body(G::TruthOutput,
                         { deleteReplaced(G::DeletePlainly, "Array.prototype.join", 0),
                             setOutput(slot(0)) }),
                body(G::NumberOutput,
                    { Choices { G::JoinLong, G::JoinWithSeparator } + greatestLength
                        + Choices { of(G::JOIN_SEPARATORS, "''") } }) }),
            { QStringLiteral("v0 = delete Array.prototype.join;\nb = v0;"),
                ofTheGreatestLength + QStringLiteral("void (h0.join(''));") },
            true },
        { "toString-deleted-in-a-stop's-finally-then-the-greatest-length-made-text-by-a-later-body",
            Heavy,
            listOf({ body(G::NumberOutput,
                         { Choices { G::Try, G::TryFinally }
                             + listOf({ { G::Stop, 0, G::LoopWithoutEnd } })
                             + listOf({ deleteReplaced(
                                 G::DeleteByEval, "Array.prototype.toString", 0) }) }),
                body(G::NumberOutput,
                    { Choices { G::JoinLong, G::JoinByString } + greatestLength }) }),
            { QStringLiteral("try { for (;;) {} } finally { v0 = eval('delete "
                             "Array.prototype.toString'); }"),
                ofTheGreatestLength + QStringLiteral("void (String(h0));") } },
        { "toLocaleString-deleted-in-a-getter-then-the-greatest-length-made-locale-text", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, slotTarget(0), G::XMember,
                      Choices { G::GetterRuns }
                          + listOf({ deleteReplaced(
                              G::DeleteInWith, "Array.prototype.toLocaleString", 1) })
                          + number("1")),
                    setOutput(member(slot(0), G::XMember)),
                    Choices { G::JoinLong, G::JoinForLocale } + greatestLength }) }),
            { QStringLiteral("v0.__defineGetter__('x', function () { v1 = (function () { with "
                             "(Array.prototype) { return delete toLocaleString; } })(); return "
                             "1; });\nb = (v0).x;\n")
                + ofTheGreatestLength + QStringLiteral("void (h0.toLocaleString());") } },
        { "toString-deleted-in-a-callback-then-the-greatest-length-made-text", Quick,
            listOf({ body(G::NumberOutput,
                { Choices { G::Callback, G::ForEachOfList }
                        + listOf(
                            { deleteReplaced(G::DeletePlainly, "Array.prototype.toString", 1) }),
                    Choices { G::JoinLong, G::JoinByString } + greatestLength }) }),
            { QStringLiteral("[1, 2, 3].forEach(function (x, i) { v1 = delete "
                             "Array.prototype.toString; });\n")
                + ofTheGreatestLength + QStringLiteral("void (String(h0));") } },
        // So is the join in a toString an earlier body left, which runs after a later body's
        // delete.
        { "array-of-the-greatest-length-made-text-in-a-toString-run-after-a-later-delete", Heavy,
            listOf({ body(G::NumberOutput,
                         { Choices { G::SetMember, G::ObjectPrototype, G::ToStringMember,
                               G::FunctionValue, G::FunctionRunsAndReturns }
                             + listOf({ Choices { G::JoinLong, G::JoinByString } + greatestLength })
                             + text("'x'") }),
                body(G::TextOutput,
                    { { G::Delete, G::DeleteMember, G::ArrayPrototype, G::ToStringMember },
                        setOutput(Choices { G::TextOf, G::StringOf } + slot(0)) }) }),
            { QStringLiteral("Object.prototype.toString = function (p, q) { var h1 = [1, 2]; "
                             "h1.length = 4294967295; void (String(h1)); return 'x'; };"),
                QStringLiteral("delete Array.prototype.toString;\nb = String(v0);") } },
        // A name that cannot be deleted cannot be made an accessor either: refused alike by the
        // program and by the bare engine, which holds the same names.
        { "getter-refused-on-toString-of-Array.prototype", Quick,
            listOf({ body(G::TextOutput,
                { accessor(G::GetterOnly, { G::ArrayPrototype }, G::ToStringMember,
                      Choices { G::GetterReturns } + text("'x'")),
                    setOutput(Choices { G::TextOf, G::StringOf } + slot(1)) }) }),
            { QStringLiteral("Object.defineProperty(Array.prototype, 'toString', { get: function "
                             "() { return 'x'; } });\nb = String(v1);") },
            true },
        // The program's functions of Object and Object.prototype go with a delete, as a bare
        // engine's own do.
        { "answer-of-a-delete-of-__defineGetter__-through-__proto__", Quick,
            listOf({ body(G::TruthOutput,
                { deleteReplaced(G::DeleteThroughProto, "Object.prototype.__defineGetter__", 0),
                    setOutput(slot(0)) }) }),
            { QStringLiteral("v0 = delete ({}).__proto__.__defineGetter__;\nb = v0;") }, true },

        { "stop-on-a-full-stack-with-Object.prototype-inheriting-the-global-object", Heavy,
            listOf({ body(G::NumberOutput,
                         { { G::GivePrototype, G::ObjectPrototypeInheritsGlobal },
                             setOutput(number("1")) }),
                body(G::NumberOutput, { { G::Stop, 0, G::LoopAtTheDeepest } }),
                body(G::TextOutput, { setOutput(member(slot(0), G::XMember)) }) }),
            { QStringLiteral("if (Object.getPrototypeOf(this) !== null) { var define = "
                             "Object.prototype.__defineGetter__; this.__proto__ = null; "
                             "Object.prototype.__proto__ = this; define.call(this, '__proto__', "
                             "function () { return null; }); }\nb = 1;"),
                QStringLiteral("(function f() { try { f(); } catch (e) { for (;;) {} } })();"),
                QStringLiteral("b = (v0).x;") } },
        // A stop on a full stack where the global object's prototype cannot be read: the
        // program's object becomes the this of each call of the method, which finds itself there.
        { "eval-calling-itself-as-a-method-from-its-finally-block-beside-a-getter-on-__proto__",
            Heavy,
            listOf({ body(G::TruthOutput,
                { { G::GivePrototype, G::ObjectPrototypeInheritsGlobal },
                    { G::SelfCallInHandler, G::CallsAsMethod, G::MadeByEval, G::WithoutEnd,
                        G::TryFinally, of(G::RECURSION_DEPTHS, "150") } }) }),
            { QStringLiteral("if (Object.getPrototypeOf(this) !== null) { var define = "
                             "Object.prototype.__defineGetter__; this.__proto__ = null; "
                             "Object.prototype.__proto__ = this; define.call(this, '__proto__', "
                             "function () { return null; }); }\nvar f0 = eval('({ m: function "
                             "(n) { try { this.m(n); } finally { this.m(n); } } })'); "
                             "f0.m(150);") } },
        // A stop on a full stack beside an accessor under __proto__ on the global object: the
        // prototype is read as the engine holds it, and the program's global object then raises
        // the stop at each lookup of the function's global name.
        { "new-Function-calling-itself-by-a-global-name-from-finally-beside-a-setter-on-__proto__",
            Heavy,
            listOf({ body(G::NumberOutput,
                         { { G::GivePrototype, G::LibraryUnderGlobalProtoAccessor, G::ProtoSetter },
                             setOutput(number("1")) }),
                body(G::NumberOutput,
                    { { G::SelfCallInHandler, G::CallsByName, G::MadeByNewFunction, G::WithEnd,
                        G::TryFinally, of(G::RECURSION_DEPTHS, "100000") } }) }),
            { QStringLiteral("if (typeof sq != 'function') { var lib = { sq: function (x) { return "
                             "x * x; } }; lib.__proto__ = Object.prototype; this.__proto__ = lib; "
                             "} this.__defineSetter__('__proto__', function (w) { });\nb = 1;"),
                QStringLiteral("var f0 = new Function('n', 'try { if (n > 0) { f0(n - 1); } } "
                               "finally { if (n > 0) { f0(n - 1); } }'); f0(100000);") } },
        // The program counts the prototypes of the array it joins, and the global object it sees
        // there leads back to Object.prototype: the count stops where the join ends alone.
        { "array-made-text-where-Object.prototype-inherits-the-global-object", Quick,
            listOf({ body(G::TextOutput,
                { { G::GivePrototype, G::ObjectPrototypeInheritsGlobal },
                    setOutput(Choices { G::TextOf, G::StringOf } + slot(1)) }) }),
            { QStringLiteral("if (Object.getPrototypeOf(this) !== null) { var define = "
                             "Object.prototype.__defineGetter__; this.__proto__ = null; "
                             "Object.prototype.__proto__ = this; define.call(this, '__proto__', "
                             "function () { return null; }); }\nb = String(v1);") },
            true },
        // A fuzz run found new on one of the program's functions never ending there: the
        // prototypes of its error, looked at for the names of the new's place, lead back to
        // Object.prototype.
        { "new-on-a-replaced-built-in-where-Object.prototype-inherits-the-global-object", Quick,
            listOf({ body(G::NumberOutput,
                { { G::GivePrototype, G::ObjectPrototypeInheritsGlobal },
                    { G::ReachReplacement, G::ReplacementConstructed,
                        of(G::REPLACED_BUILTINS, "Array.prototype.sort"), 2 } }) }),
            { QStringLiteral("if (Object.getPrototypeOf(this) !== null) { var define = "
                             "Object.prototype.__defineGetter__; this.__proto__ = null; "
                             "Object.prototype.__proto__ = this; define.call(this, '__proto__', "
                             "function () { return null; }); }\nv2 = new "
                             "Array.prototype.sort(v0, 'x', {});") } },
        // A fuzz run found the program losing a literal's member whose name a getter without a
        // setter on Object.prototype had.
        { "literal's-member-named-as-a-getter-without-a-setter-on-Object.prototype", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::GetterOnly, { G::ObjectPrototype }, G::ValueOfMember,
                      Choices { G::GetterReturns } + number("1")),
                    setOutput(Choices { G::ObjectValue, G::ObjectWithValueOf }
                        + functionReturning(number("2.5"))) }) }),
            { QStringLiteral("Object.defineProperty(Object.prototype, 'valueOf', { get: function "
                             "() { return 1; } });\nb = { valueOf: function (p, q) { return 2.5; "
                             "} };") },
            true },
        { "names-written-to-objects-inheriting-a-getter-without-a-setter", Quick,
            listOf({ body(G::ListOutput,
                { accessor(G::ConfigurableGetter, { G::ObjectPrototype }, G::OutputMember,
                      Choices { G::GetterReturns } + number("1")),
                    { G::Delete, G::DeleteOutput },
                    newObjectOfTheGuardedName(G::LiteralMember, 0, text("'x'")),
                    newObjectOfTheGuardedName(
                        G::AssignedMember, 1, Choices { G::ObjectPrototype } + number("0")),
                    newObjectOfTheGuardedName(G::ConstructorMember, 2, number("2.5")),
                    newObjectOfTheGuardedName(G::EvalLiteralMember, 3, { of(G::NUMBERS, "-1") }),
                    setOutput(Choices { G::ArrayValue, G::ArrayOfTwo } + slot(0)
                        + Choices { G::ArrayValue, G::ArrayOfTwo } + slot(1)
                        + Choices { G::ArrayValue, G::ArrayOfTwo } + slot(2) + slot(3)) }) }),
            { QStringLiteral("Object.defineProperty(Object.prototype, 'b', { get: function () { "
                             "return 1; }, configurable: true });\ndelete b;\nv0 = { 'b': 'x' "
                             "};\nv1 = Object.create(Object.prototype); v1['b'] = 0;\nv2 = new "
                             "(function (w) { this['b'] = w; })(2.5);\nv3 = eval('({ \\'b\\': "
                             "-1 })');\nb = [v0, [v1, [v2, v3]]];") },
            true },

        // A fuzz run found an error made text past 2^31 characters: its name, a getter an
        // earlier body left on Error.prototype, made it 20,000 characters where the grammar
        // counted it as the few of its own, and the later body doubled it twenty times.
        { "error-doubled-beside-a-name-getter-an-earlier-body-left-on-Error.prototype", Heavy,
            listOf(
                { body(G::ConditionOutput,
                      { accessor(G::ConfigurableGetter, { G::ErrorPrototype }, G::NameMember,
                            Choices { G::GetterReturns } + longText("10001", "'\\uD83D\\uDE00'")),
                          doubling(3, "25"), doubling(3, "4") }),
                    body(G::ListOutput,
                        { doubling(2, "20"), { G::Call, 2, of(G::CALL_COUNTS, "0") } }) }),
            { QStringLiteral("Object.defineProperty(Error.prototype, 'name', { get: function () { "
                             "return new Array(10001).join('\\uD83D\\uDE00'); }, configurable: "
                             "true });\n")
                    + doublings({ "25", "1" }),
                loop("10", "v2 = v2 + v2;") + QStringLiteral("\nv2(0);") } },
        // A long run found a chain of errors each named by the next made a number, which a tame
        // body never asks for: given as an array's length, and as a thrown object's line number,
        // which the engine makes a number on its own. Its text ran the engine out of its own stack.
        { "chain-of-errors-given-as-the-length-of-Array.prototype", Heavy,
            listOf({ body(G::NumberOutput,
                { nest(G::NestAsErrorName, 2, "100000"),
                    Choices { G::SetMember, G::ArrayPrototype, G::LengthMember } + slot(2) }) }),
            { loop("100000", "var n0 = new Error('m'); n0.name = v2; v2 = n0;")
                + QStringLiteral("\nArray.prototype.length = 0;") } },
        { "chain-of-errors-given-as-the-line-number-of-a-thrown-object", Heavy,
            listOf({ body(G::NumberOutput,
                { nest(G::NestAsErrorName, 2, "100000"),
                    Choices { G::SetMember } + slotTarget(0) + Choices { G::LineNumberMember }
                        + slot(2),
                    throwing(slot(0)) }) }),
            { loop("100000", "var n0 = new Error('m'); n0.name = v2; v2 = n0;")
                + QStringLiteral("\nv0.lineNumber = 0;\nthrow v0;") } },
        { "chain-of-errors-given-as-an-index-every-array-inherits-then-a-join-of-a-hole", Heavy,
            listOf({ body(G::TextOutput,
                { nest(G::NestAsErrorName, 2, "100000"),
                    Choices { G::SetMember, G::ArrayPrototype, G::IndexMember } + slot(2),
                    setOutput(longText("2", "'x'")) }) }),
            { loop("100000", "var n0 = new Error('m'); n0.name = v2; v2 = n0;")
                + QStringLiteral("\nArray.prototype[0] = 0;\nb = new Array(2).join('x');") } },
        { "name-getter-that-throws", Quick,
            listOf({ body(G::NumberOutput,
                { accessor(G::LegacyGetter, slotTarget(2), G::NameMember,
                      Choices { G::GetterThrows } + text("'inner'")),
                    throwing(slot(2)) }) }),
            { QStringLiteral("v2.__defineGetter__('name', function () { throw 'inner'; "
                             "});\nthrow v2;") } },
        // A fuzz run found a bare engine crashing on a name written in a comparator before the
        // getter without a setter that a refused Object.defineProperties gives it: the next call
        // of the comparator writes over the getter, which the program keeps. A difference by
        // design, whichever runs first.
        { "name-written-in-a-comparator-before-a-refused-defineProperties-gives-it-a-getter", Quick,
            listOf({ body(G::TextOutput,
                         { Choices { G::Callback, G::SortOfList }
                                 + listOf({ Choices { G::SetMember } + slotTarget(0)
                                         + Choices { G::NameMember } + number("-1"),
                                     accessor(G::RefusedPartWay, slotTarget(0), G::NameMember,
                                         Choices { G::GetterReturns } + number("0")) }),
                             setOutput(number("0")), setOutput(number("0")) }),
                body(G::NumberOutput, { setOutput(number("0")) }) }),
            { QStringLiteral("[3, 1, 2].sort(function (p, q) { v0.name = -1; "
                             "Object.defineProperty(v0, 'r2', { value: 1 }); try { "
                             "Object.defineProperties(v0, { 'name': { get: function () { return "
                             "0; } }, 'r2': { value: 2 } }); } catch (e) {} return p - q; });\n"
                             "b = 0;\nb = 0;"),
                QStringLiteral("b = 0;") } },
        // A fuzz run found a run stopped late: a lineNumber getter on Object.prototype whose
        // text is twelve long native calls, read at each throw of a sorted item whose text
        // catches a stack overflow and then loops. An empty loop there runs on for billions of
        // turns before the engine looks at its events; the grammar writes it with a statement.
        { "lineNumber-getter-of-long-native-calls-read-at-the-throws-of-a-caught-overflow", Heavy,
            listOf({ body(G::ListOutput,
                { accessor(G::ConfigurableGetter, { G::ObjectPrototype }, G::LineNumberMember,
                      Choices { G::GetterReturns, G::Concat } + longNative(G::NativeGetters)
                          + Choices { of(G::TEXTS, "'nan'") }),
                    setSlot(0,
                        Choices { G::ObjectValue, G::ObjectLikeError, G::Input, G::SortedNumbers, 1,
                            of(G::SORT_COMPARATORS,
                                "function c(p, q) { /* d */ return (p - q) }") }),
                    { G::GivePrototype, G::LibraryUnderProtoGetter },
                    setOutput(longText("10000", "'x'")),
                    Choices { G::WriteNewObject, G::ConstructorMember, 0, 0, 1, G::CaughtOverflow,
                        G::OverflowInSortedItem, G::LoopsInTheDeepestCatch, 0 },
                    setOutput(number("0")), setOutput(number("0")) }) }),
            { QStringLiteral(
                "Object.defineProperty(Object.prototype, 'lineNumber', { get: function () { "
                "return ((function () { var g = { length: 4000000 }; for (var k = 0; k < 12; "
                "k++) { g.__defineGetter__('p' + k, Array.prototype.indexOf); } return g; })() "
                "+ 'nan'); }, configurable: true });\n"
                "v0 = { name: a, message: (function () { var x = [3, , 1, NaN, -0, 0, , 2.5, "
                "undefined, -0]; x.sort(function c(p, q) { /* d */ return (p - q) }); var s = "
                "[]; for (var i = 0; i < 12; i++) { s.push(1 / x[i], 1 / x[x.length - 1 - i]); "
                "} return s.join() + ' ' + x.length; })() };\n"
                "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } "
                "}; lib.__proto__ = Object.prototype; this.__proto__ = lib; } "
                "Object.prototype.__defineGetter__('__proto__', function () { return null; "
                "});\n"
                "b = new Array(10000).join('x');\n"
                "v0 = new (function (w) { this['lineNumber'] = w; })([3, { valueOf: function () "
                "{ throw 1; }, toString: function () { (function f() { try { f(); } catch (e) { "
                "for (var k = 0; ; ) { k = k; } } })(); return 'o'; } }].sort(function (p, q) { "
                "return p - q; }));\n"
                "b = 0;\nb = 0;") } },
        // The program's functions in code the engine runs at a throw, where it held the error in
        // flight as its exception: a join of a getter of the error's line, read where the error
        // leaves a callback, is compared; a definition on the error in flight, written twice,
        // keeps its getter.
        { "join-in-a-lineNumber-getter-read-as-the-error-leaves-a-callback", Quick,
            listOf({ body(G::TextOutput,
                { { G::WorkAtAThrow, G::ErrorsOwnLineGetter, G::ThrowOutOfForEach,
                      of(G::REPLACED_BUILTINS, "Array.prototype.join"), 1 },
                    setOutput(slot(1)) }) }),
            { QStringLiteral("var t0 = new Error('t'), u0 = 0; Object.defineProperty(t0, "
                             "'lineNumber', { "
                             "get: function () { v1 = (function () { return [1, [2, 3], "
                             "'x'].join('-') + Array.prototype.join.call({ length: 2, 0: 'x', 1: "
                             "'y' }, '~'); }).call(this); return 1; } }); try { "
                             "[1].forEach(function () { throw t0; }); } catch (e) { }\n"
                             "b = v1;") } },
        { "getter-defined-on-the-error-in-flight-by-an-Error.prototype-lineNumber-getter", Quick,
            listOf({ definedOnTheErrorInFlight }),
            { definedOnTheErrorInFlightText } },
        // An hour's run found the count of such a getter made a number where a later body had
        // given its name a chain of errors each named by the next: the engine made that chain's
        // text at a throw, and ran out of its own stack. The count has a name of its own.
        { "count-of-an-Error.prototype-lineNumber-getter-beside-a-later-chain-of-errors", Heavy,
            listOf({ definedOnTheErrorInFlight,
                body(G::NumberOutput,
                    { nest(G::NestAsErrorName, 2, "100000"), throwing(slot(2)) }) }),
            { definedOnTheErrorInFlightText,
                loop("100000", "var n0 = new Error('m'); n0.name = v2; v2 = n0;")
                    + QStringLiteral("\nthrow v2;") } },
        // A fuzz run found a sort of numbers by the plain difference there, placing NaN as a bare
        // engine does where a watched one placed it otherwise: the sort of numbers without NaN
        // and of an object that is no array, read where the error leaves a comparator, is
        // compared.
        { "sort-in-an-Error.prototype-lineNumber-getter-read-as-the-error-leaves-a-comparator",
            Heavy,
            listOf({ body(G::TextOutput,
                { { G::WorkAtAThrow, G::ErrorPrototypeLineGetter, G::ThrowOutOfComparator,
                      of(G::REPLACED_BUILTINS, "Array.prototype.sort"), 1 },
                    setOutput(slot(1)) }) }),
            { QStringLiteral("var t0 = new Error('t'), u0 = 0; Error.prototype.__defineGetter__("
                             "'lineNumber', function () { v1 = (function () { var o = { length: "
                             "3, 0: 'c', 1: 'a', 2: 'b' }; Array.prototype.sort.call(o); return "
                             "o[0] + o[1] + o[2] + [2, 10, 1].sort(function (p, q) { return p - "
                             "q; }); }).call(this); return 1; }); try { [2, 1].sort(function () { "
                             "throw t0; }); } catch (e) { }\n"
                             "b = v1;") } },
        // The program's functions called while the engine holds a throw pending, which comes out
        // after them: each way the engine's own functions call them then, each compared.
        { "join-as-the-setter-push-calls-after-a-setter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::PushCallsSetters, G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.join", "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = Array.prototype.join, c = "
                "'none'; try { o = { length: 0 }; o.__defineSetter__('0', function () { throw 'p'; "
                "}); o.__defineGetter__('1', function () { return 1; }); o.__defineSetter__('1', "
                "j); Array.prototype.push.call(o, 'x', v); } catch (x) { c = 'caught ' + x; } "
                "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v "
                "== 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == "
                "'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "setter-calling-join-on-and-on-that-push-calls-after-a-setter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::PushCallsSetters, G::ScriptSetterCallsR, G::PendingCaught,
                      "Array.prototype.join", "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = Array.prototype.join, c = "
                "'none'; try { o = { length: 0 }; o.__defineSetter__('0', function () { throw 'p'; "
                "}); o.__defineGetter__('1', function () { return 1; }); o.__defineSetter__('1', "
                "function (w) { for (var k = 0; k < 3; k++) { j(w); } }); "
                "Array.prototype.push.call(o, 'x', v); } catch (x) { c = 'caught ' + x; } return c "
                "+ '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "toString-as-the-setter-unshift-calls-after-a-setter-threw-not-caught", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::UnshiftCallsSetters, G::RIsTheSetter, G::PendingUncaught,
                      "Array.prototype.toString", "{}"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = {}, j = Array.prototype.toString, c = "
                "'none'; o = { length: 0 }; o.__defineSetter__('0', function () { throw 'p'; }); "
                "o.__defineGetter__('1', function () { return 1; }); o.__defineSetter__('1', j); "
                "Array.prototype.unshift.call(o, 'x', v); return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        { "defineProperty-as-the-setter-splice-calls-after-a-setter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::SpliceCallsSetters, G::RIsTheSetter, G::PendingCaught,
                      "Object.defineProperty", "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = Object.defineProperty, c = "
                "'none'; try { o = { length: 0 }; o.__defineSetter__('0', function () { throw 'p'; "
                "}); o.__defineGetter__('1', function () { return 1; }); o.__defineSetter__('1', "
                "j); Array.prototype.splice.call(o, 0, 0, 'x', v); } catch (x) { c = 'caught ' + "
                "x; } return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + "
                "(typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] "
                "== 'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "sort-as-the-setter-reverse-calls-after-a-setter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::ReverseCallsSetters, G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.sort", "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = Array.prototype.sort, c = "
                "'none'; try { o = { length: 2 }; o.__defineSetter__('0', function () { throw 'p'; "
                "}); o.__defineGetter__('0', function () { return v; }); o.__defineGetter__('1', "
                "function () { return 1; }); o.__defineSetter__('1', j); "
                "Array.prototype.reverse.call(o); } catch (x) { c = 'caught ' + x; } return c + "
                "'|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "the-accessor-guards-setter-as-the-length-setter-pop-calls-after-a-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::PopCallsTheLengthSetter, G::RIsTheSetter, G::PendingCaught,
                      nullptr, "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = null, c = 'none'; try { o = "
                "{}; o.__defineGetter__('0', function () { throw 'p'; }); var P = {}; "
                "Object.defineProperty(P, 'length', { get: function () { return 1; } }); "
                "o.__proto__ = P; Array.prototype.pop.call(o); } catch (x) { c = 'caught ' + x; } "
                "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v "
                "== 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == "
                "'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "setter-calling-__lookupSetter__-that-shift-calls-after-a-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::ShiftCallsTheLengthSetter, G::ScriptSetterCallsR,
                      G::PendingCaught, "Object.prototype.__lookupSetter__",
                      "{ toString: function () { return 't'; } }"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = { toString: function () { return 't'; "
                "} }, j = Object.prototype.__lookupSetter__, c = 'none'; try { o = {}; "
                "o.__defineGetter__('0', function () { throw 'p'; }); o.__defineGetter__('length', "
                "function () { return 1; }); o.__defineSetter__('length', function (w) { for (var "
                "k = 0; k < 3; k++) { j(w); } }); Array.prototype.shift.call(o); } catch (x) { c = "
                "'caught ' + x; } return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() "
                "+ '|' + (typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + "
                "(typeof v[0] == 'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "getOwnPropertyDescriptor-as-the-setter-JSON.parse-calls-after-its-reviver-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::ParseCallsASetter, G::RIsTheSetter, G::PendingCaught,
                      "Object.getOwnPropertyDescriptor", "{}"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = {}, j = "
                "Object.getOwnPropertyDescriptor, c = 'none'; try { JSON.parse('{\"a\": 1}', "
                "function (k, w) { if (k === 'a') { o = this; delete this.a; "
                "this.__defineGetter__('a', function () { return 1; }); this.__defineSetter__('a', "
                "j); throw 'p'; } return w; }); } catch (x) { c = 'caught ' + x; } return c + '|' "
                "+ n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        { "__defineGetter__-called-in-a-finally-block-after-a-lineNumber-getter-threw", Heavy,
            listOf({ body(G::TextOutput,
                { whilePending(G::FinallyAfterALineGetterThrew, G::RIsTheSetter, G::PendingCaught,
                      "Object.prototype.__defineGetter__", "function () { return 7; }"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = function () { return 7; }, j = "
                "Object.prototype.__defineGetter__, c = 'none'; try { var E = new Error('m'); "
                "E.__defineGetter__('lineNumber', function () { throw 'p'; }); (function () { var "
                "w = v, e = o, f = j, d = { get: function () { return 5; } }, ds = { k: d }; try { "
                "throw E; } finally { f('pk', w); } })(); } catch (x) { c = 'caught ' + x; } "
                "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v "
                "== 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == "
                "'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "create-called-on-and-on-in-a-finally-block-after-a-lineNumber-getter-threw-not-caught",
            Heavy,
            listOf({ body(G::TextOutput,
                { whilePending(G::FinallyAfterALineGetterThrew, G::ScriptSetterCallsR,
                      G::PendingUncaught, "Object.create", "{}"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = {}, j = Object.create, c = 'none'; var "
                "E = new Error('m'); E.__defineGetter__('lineNumber', function () { throw 'p'; }); "
                "(function () { var w = v, e = o, f = j, d = { get: function () { return 5; } }, "
                "ds = { k: d }; try { throw E; } finally { for (var k = 0; k < 3; k++) { f(w, ds); "
                "} } })(); return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + "
                "(typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] "
                "== 'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "the-accessor-guards-setter-in-a-finally-block-after-a-lineNumber-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::FinallyAfterALineGetterThrew, G::RIsTheSetter, G::PendingCaught,
                      nullptr, "'y'"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = 'y', j = null, c = 'none'; try { var E "
                "= new Error('m'); E.__defineGetter__('lineNumber', function () { throw 'p'; }); "
                "var P = {}; Object.defineProperty(P, 'p', { get: function () { return 1; } }); "
                "o.__proto__ = P; (function () { var w = v, e = o, f = j, d = { get: function () { "
                "return 5; } }, ds = { k: d }; try { throw E; } finally { e.p = w; } })(); } catch "
                "(x) { c = 'caught ' + x; } return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        { "defineProperties-in-a-finally-block-after-a-lineNumber-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { whilePending(G::FinallyAfterALineGetterThrew, G::RIsTheSetter, G::PendingCaught,
                      "Object.defineProperties", "{}"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = {}, j = Object.defineProperties, c = "
                "'none'; try { var E = new Error('m'); E.__defineGetter__('lineNumber', function "
                "() { throw 'p'; }); (function () { var w = v, e = o, f = j, d = { get: function "
                "() { return 5; } }, ds = { k: d }; try { throw E; } finally { f(w, ds); } })(); } "
                "catch (x) { c = 'caught ' + x; } return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        // The program's functions that forEach, map, filter, some, every, reduce and reduceRight
        // call once more after an item's getter threw, on arrays a sort or a join tells apart.
        { "sort-as-the-callback-forEach-calls-after-a-getter-threw-on-an-array-with-a-hole", Heavy,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("forEach", G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.sort", "[, 1]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [, 1], j = Array.prototype.sort, c = "
                "'none'; try { o = { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; "
                "}); Array.prototype.forEach.call(o, j, v); } catch (x) { c = 'caught ' + x; } "
                "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v "
                "== 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == "
                "'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "sort-as-the-callback-map-calls-after-a-getter-threw-on-an-array-holding-undefined",
            Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("map", G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.sort", "[undefined, 1]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral("v1 = (function () { var o = {}, n = 0, v = [undefined, 1], j = "
                             "Array.prototype.sort, c = 'none'; try { o = { length: 1 }; "
                             "o.__defineGetter__('0', function () { throw 'p'; }); "
                             "Array.prototype.map.call(o, j, v); } catch (x) { c = 'caught ' + x; "
                             "} return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + "
                             "'|' + (typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + "
                             "' ' + (typeof v[0] == 'number' ? v[0] : typeof v[0]) : '') + '|' + "
                             "typeof Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                             "b = v1;") },
            true },
        { "sort-by-an-eval-made-difference-in-a-callback-filter-calls-after-a-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("filter", G::ScriptSetterCallsR, G::PendingCaught,
                      "Array.prototype.sort", "[2, 1]")
                        + Choices { of(G::PENDING_COMPARATORS,
                            "eval('(function (p, q) { return p - q; })')") },
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [2, 1], j = Array.prototype.sort, c = "
                "'none'; try { o = { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; "
                "}); var w = [], e = {}, d = { get: function () { return 5; } }, ds = { k: d }, s "
                "= eval('(function (p, q) { return p - q; })'), f = function () { for (var k = 0; "
                "k < 3; k++) { j.call(w, s); } }; f(); f(); w = v; e = o; "
                "Array.prototype.filter.call(o, f, v); } catch (x) { c = 'caught ' + x; } return c "
                "+ '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "toLocaleString-as-the-callback-some-calls-after-a-getter-threw-on-a-counting-item",
            Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("some", G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.toLocaleString",
                      "[{ toLocaleString: function () { n++; } }]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [{ toLocaleString: function () { n++; "
                "} }], j = Array.prototype.toLocaleString, c = 'none'; try { o = { length: 1 }; "
                "o.__defineGetter__('0', function () { throw 'p'; }); Array.prototype.some.call(o, "
                "j, v); } catch (x) { c = 'caught ' + x; } return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        { "toLocaleString-as-the-callback-every-calls-after-a-getter-threw-on-an-item-that-throws",
            Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("every", G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.toLocaleString",
                      "[{ toLocaleString: function () { throw 1; } }]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [{ toLocaleString: function () { throw "
                "1; } }], j = Array.prototype.toLocaleString, c = 'none'; try { o = { length: 1 }; "
                "o.__defineGetter__('0', function () { throw 'p'; }); "
                "Array.prototype.every.call(o, j, v); } catch (x) { c = 'caught ' + x; } return c "
                "+ '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "__defineGetter__-of-an-object-name-in-a-callback-reduce-calls-after-a-getter-threw",
            Heavy,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("reduce", G::ScriptSetterCallsR, G::PendingCaught,
                      "Object.prototype.__defineGetter__", "[2, 1]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [2, 1], j = "
                "Object.prototype.__defineGetter__, c = 'none'; try { o = { length: 1 }; "
                "o.__defineGetter__('0', function () { throw 'p'; }); var w = [], e = {}, d = { "
                "get: function () { return 5; } }, ds = { k: d }, s = function (p, q) { return p - "
                "q; }, f = function () { for (var k = 0; k < 3; k++) { j.call(w, {}, d.get); } }; "
                "f(); f(); w = v; e = o; Array.prototype.reduce.call(o, f, v); } catch (x) { c = "
                "'caught ' + x; } return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() "
                "+ '|' + (typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + "
                "(typeof v[0] == 'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        { "defineProperty-as-the-callback-reduce-calls-after-a-getter-threw-not-caught", Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("reduce", G::RIsTheSetter, G::PendingUncaught,
                      "Object.defineProperty", "[, 1]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [, 1], j = Object.defineProperty, c = "
                "'none'; o = { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; }); "
                "Array.prototype.reduce.call(o, j, v); return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        { "the-accessor-guards-setter-in-a-callback-reduceRight-calls-after-a-getter-threw", Heavy,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending(
                      "reduceRight", G::RIsTheSetter, G::PendingCaught, nullptr, "[undefined, 1]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [undefined, 1], j = null, c = 'none'; "
                "try { o = { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; }); var "
                "P = {}; Object.defineProperty(P, 'p', { get: function () { return 1; } }); "
                "o.__proto__ = P; var w = [], e = {}, d = { get: function () { return 5; } }, ds = "
                "{ k: d }, s = function (p, q) { return p - q; }, f = function () { e.p = w; }; "
                "f(); f(); w = v; e = o; Array.prototype.reduceRight.call(o, f, v); } catch (x) { "
                "c = 'caught ' + x; } return c + '|' + n + '|' + "
                "Object.getOwnPropertyNames(o).join() + '|' + (typeof v == 'object' ? "
                "Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' ? v[0] : "
                "typeof v[0]) : '') + '|' + typeof Object.prototype.__lookupGetter__.call(this, "
                "'pk'); })();\n"
                "b = v1;") },
            true },
        // The loop of a stop in the deepest handler of a stack overflow, in a body after the one
        // that gave every error's lineNumber a getter, and before the getter in the same body.
        { "overflow-stopped-in-its-deepest-handler-after-a-lineNumber-getter-of-every-error", Heavy,
            listOf({ body(G::NumberOutput,
                         { accessor(G::LegacyGetter, { G::ErrorPrototype }, G::LineNumberMember,
                             Choices { G::GetterReturns } + number("1")) }),
                body(G::NumberOutput, { { G::Stop, 0, G::LoopAtTheDeepest } }) }),
            { QStringLiteral("Error.prototype.__defineGetter__('lineNumber', function () { "
                             "return 1; });"),
                QStringLiteral("(function f() { try { f(); } catch (e) { for (var k = 0; ; ) { "
                               "k = k; } } })();") } },
        { "overflow-stopped-in-its-deepest-handler-before-a-lineNumber-getter-of-every-error",
            Heavy,
            listOf({ body(G::TextOutput,
                { setOutput(Choices {
                      G::CaughtOverflow, G::OverflowInToString, G::LoopsAfterOverflow, 0 }),
                    accessor(G::GetterOnly, { G::ObjectPrototype }, G::LineNumberMember,
                        Choices { G::GetterReturns } + number("1")) }) }),
            { QStringLiteral("b = { toString: function () { (function f() { try { f(); } catch (e) "
                             "{ } })(); for (var k = 0; ; ) { k = k; } } };\n"
                             "Object.defineProperty(Object.prototype, 'lineNumber', { get: "
                             "function () { return 1; } });") } },
        // A fuzz run found the loop of a stop stalling for seconds where no stack overflow of the
        // grammar's was around it: once lineNumber has code, a throw may end in an overflow that
        // the function around any later loop catches.
        { "loop-of-a-stop-after-a-lineNumber-getter-of-every-error-that-throws", Heavy,
            listOf({ body(G::NumberOutput,
                { accessor(G::GetterOnly, { G::ObjectPrototype }, G::LineNumberMember,
                      Choices { G::GetterThrows } + text("'inner'")),
                    { G::Stop, 0, G::LoopWithoutEnd } }) }),
            { QStringLiteral("Object.defineProperty(Object.prototype, 'lineNumber', { get: "
                             "function () { throw 'inner'; } });\n"
                             "for (var k = 0; ; ) { k = k; }") } },
        // A fuzz run found the program's text of an error thrown from a callback differing: a
        // lineNumber getter that throws a joined text, read where the error leaves the callback.
        { "lineNumber-getter-throwing-a-joined-text-read-as-the-error-leaves-a-callback", Heavy,
            listOf({ body(G::TextOutput,
                { accessor(G::GetterOnly, slotTarget(2), G::LineNumberMember,
                      Choices { G::GetterThrows } + longText("10000", "'ab'")),
                    Choices { G::Try, G::TryCatch }
                        + listOf({ Choices { G::Callback, G::ForEachOfList }
                            + listOf({ throwing(slot(2)) }) })
                        + listOf({ Choices { G::Push, 3 } + number("2.5") }) }) }),
            { QStringLiteral("Object.defineProperty(v2, 'lineNumber', { get: function () { throw "
                             "new Array(10000).join('ab'); } });\n")
                + callbackAndCaught + QStringLiteral("v3.push(2.5); }") },
            true },
        // One of the program's functions as the getter of a name it reads: the program's calls
        // nested 512 deep raise a RangeError the body catches, where a bare engine ends.
        { "sort-as-the-getter-of-the-length-it-reads", Heavy,
            listOf({ body(G::TextOutput,
                { { G::BuiltinCallingItself, of(G::REPLACED_BUILTINS, "Array.prototype.sort"),
                      G::HookAsLegacyGetter, 0, G::HoldsNoItems, G::ReadPlainly, 1 },
                    setOutput(slot(1)) }) }),
            { QStringLiteral("v1 = (function () { try { var o = {}; o.__defineGetter__('length', "
                             "Array.prototype.sort); o.length; return 'none'; } catch (x) { "
                             "return String(x); } })();\n"
                             "b = v1;") } },
        // An error named by itself, made a text: every level passes the program's text of
        // errors, which raises a RangeError the body catches, where a bare engine ends.
        { "error-named-by-itself-given-to-String-in-a-try-block", Quick,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(G::NamedByItself, nullptr, G::ErrorToString),
                    setOutput(slot(1)) }) }),
            { errorNamedByItselfText("e.name = e;", "String(e);") + QStringLiteral("\nb = v1;") },
            true },
        { "error-described-by-itself-added-to-a-text-where-it-is-caught", Quick,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(G::DescribedByItself, nullptr, G::ErrorCaughtPlusText),
                    setOutput(slot(1)) }) }),
            { errorNamedByItselfText("e.message = e;", "try { throw e; } catch (y) { 'x' + y; }")
                + QStringLiteral("\nb = v1;") },
            true },
        // Heavy: each level sorts the error again, and its runs were stopped beside busy loops.
        { "error-whose-name-getter-is-the-sort-joined", Heavy,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(
                      G::NameGetterGivingItsThis, "Array.prototype.sort", G::ErrorJoined),
                    setOutput(slot(1)) }) }),
            { errorNamedByItselfText("Object.defineProperty(e, 'name', { get: "
                                     "Array.prototype.sort, set: function (w) { }, "
                                     "configurable: true });",
                  "[e].join();")
                + QStringLiteral("\nb = v1;") },
            true },
        { "error-whose-message-getter-is-a-method-of-texts-made-a-number", Quick,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(
                      G::MessageGetterGivingItsThis, "String.prototype.big", G::ErrorMinusOne),
                    setOutput(slot(1)) }) }),
            { errorNamedByItselfText("Object.defineProperty(e, 'message', { get: "
                                     "String.prototype.big, set: function (w) { }, "
                                     "configurable: true });",
                  "e - 1;")
                + QStringLiteral("\nb = v1;") },
            true },
        { "error-whose-name-getter-is-reverse-given-to-the-text-of-errors", Quick,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(
                      G::NameGetterGivingItsThis, "Array.prototype.reverse", G::ErrorByItsText),
                    setOutput(slot(1)) }) }),
            { errorNamedByItselfText("Object.defineProperty(e, 'name', { get: "
                                     "Array.prototype.reverse, set: function (w) { }, "
                                     "configurable: true });",
                  "Error.prototype.toString.call(e);")
                + QStringLiteral("\nb = v1;") },
            true },
        { "object-whose-toString-is-the-text-of-errors-named-by-itself-added-to-a-text", Quick,
            listOf({ body(G::TextOutput,
                { errorNamedByItself(G::ErrorTextOnAPlainObject, nullptr, G::ErrorPlusText),
                    setOutput(slot(1)) }) }),
            { QStringLiteral("v1 = (function () { try { var e = (function () { var e = { "
                             "toString: Error.prototype.toString, message: 'm' }; e.name = e; "
                             "return e; })(); e + ''; return 'none'; } catch (x) { return "
                             "String(x); } })();\nb = v1;") },
            true },
        // Deleted, the text of errors is Object.prototype's on both engines: compared.
        { "text-of-errors-deleted-then-an-error-named-by-itself-made-a-text", Quick,
            listOf({ body(G::TextOutput,
                { deleteReplaced(G::DeletePlainly, "Error.prototype.toString", 0),
                    errorNamedByItself(G::NamedByItself, nullptr, G::ErrorToString),
                    setOutput(Choices { G::Concat } + slot(0) + Choices { of(G::TEXTS, "'x'") }),
                    setOutput(
                        Choices { G::Concat } + slot(1) + Choices { of(G::TEXTS, "'x'") }) }) }),
            { QStringLiteral("v0 = delete Error.prototype.toString;\n")
                + errorNamedByItselfText("e.name = e;", "String(e);")
                + QStringLiteral("\nb = (v0 + 'x');\nb = (v1 + 'x');") },
            true },
        // Kept, moved, thrown, caught and compared, a bare engine survives it: compared.
        { "error-named-by-itself-kept-thrown-caught-and-compared", Quick,
            listOf({ body(G::TruthOutput,
                { setSlot(2, selfNamedValue(G::NamedByItself)), setSlot(0, slot(2)),
                    Choices { G::Try, G::TryCatch } + listOf({ throwing(slot(0)) })
                        + listOf({ setOutput(Choices { G::Same, G::Caught } + slot(2)) }) }) }),
            { QStringLiteral("v2 = (function () { var e = new Error('m'); e.name = e; return e; "
                             "})();\nv0 = v2;\ntry { throw v0; } catch (e) { b = (e === v2); }") },
            true },
        { "error-whose-name-getter-gives-it-back-read-and-compared", Quick,
            listOf({ body(G::TruthOutput,
                { setSlot(
                      2, selfNamedValue(G::NameGetterGivingItsThis, "Object.prototype.valueOf")),
                    setOutput(Choices { G::Same } + member(slot(2), G::NameMember) + slot(2)) }) }),
            { QStringLiteral("v2 = (function () { var e = new Error('m'); "
                             "Object.defineProperty(e, 'name', { get: Object.prototype.valueOf, "
                             "set: function (w) { }, configurable: true }); return e; })();\nb = "
                             "((v2).name === v2);") },
            true },
        // The text of errors as the getter of the name it reads, and as the toString of an object
        // named by itself: the program's calls nested too deep raise a RangeError.
        { "text-of-errors-as-the-getter-of-the-name-it-reads", Quick,
            listOf({ body(G::TextOutput,
                { { G::BuiltinCallingItself, of(G::REPLACED_BUILTINS, "Error.prototype.toString"),
                      G::HookAsLegacyGetter, 1, G::HoldsNoItems, G::ReadPlainly, 1 },
                    setOutput(slot(1)) }) }),
            { builtinCallingItselfText(
                  QStringLiteral("var o = { length: 0 }; o.__defineGetter__('name', "
                                 "Error.prototype.toString); o.name;"))
                + QStringLiteral("\nb = v1;") },
            true },
        { "text-of-errors-as-the-toString-of-an-object-named-by-itself", Quick,
            listOf({ body(G::TextOutput,
                { { G::BuiltinCallingItself, of(G::REPLACED_BUILTINS, "Error.prototype.toString"),
                      G::HookAsToString, G::HoldsItself, G::ReadAsText, 1 },
                    setOutput(slot(1)) }) }),
            { builtinCallingItselfText(
                  QStringLiteral("var o = { length: 2, message: 'b' }; o.toString = "
                                 "Error.prototype.toString; o.name = o; String(o);"))
                + QStringLiteral("\nb = v1;") },
            true },
        // A valueOf of the third kind beside a toString that is the program's: the sort gives its
        // this back, never nested in itself, and the program refuses it once the C stack runs
        // short; the join gives a text, which a bare engine gives too.
        // Heavy: the recursion runs until the C stack runs short, tens of milliseconds.
        { "sort-as-toString-beside-a-method-of-texts-as-valueOf", Heavy,
            listOf({ body(G::TextOutput,
                { besideValueOf("Array.prototype.sort", "String.prototype.big", G::HoldsNoItems,
                      G::ReadAsText),
                    setOutput(slot(1)) }) }),
            { builtinCallingItselfText(QStringLiteral(
                  "var o = { length: 0 }; o.toString = Array.prototype.sort; o.valueOf = "
                  "String.prototype.big; String(o);"))
                + QStringLiteral("\nb = v1;") },
            true },
        { "join-as-toString-beside-toLocaleString-of-objects-as-valueOf-added-to-a-text", Quick,
            listOf({ body(G::TextOutput,
                { besideValueOf("Array.prototype.join", "Object.prototype.toLocaleString",
                      G::HoldsItems, G::ReadPlainly),
                    setOutput(slot(1)) }) }),
            { builtinCallingItselfText(QStringLiteral(
                  "var o = { length: 2, 0: 'a', 1: 'b' }; o.toString = Array.prototype.join; "
                  "o.valueOf = Object.prototype.toLocaleString; o + '';"))
                + QStringLiteral("\nb = v1;") },
            true },
        // A later body writes over Error.prototype.toString: the valueOf beside it is left out,
        // where the toString it stands beside could be no function.
        { "text-of-errors-as-a-toString-before-a-later-body-writes-over-it", Quick,
            listOf({ body(G::TextOutput,
                         { besideValueOf("Error.prototype.toString", "String.prototype.big",
                               G::HoldsItself, G::ReadPlainly),
                             setOutput(slot(1)) }),
                body(G::TextOutput,
                    { Choices { G::SetMember, G::ErrorPrototype, G::ToStringMember }
                        + number("0") }) }),
            { builtinCallingItselfText(
                  QStringLiteral("var o = { length: 2, message: 'b' }; o.toString = "
                                 "Error.prototype.toString; o.name = o; o + '';"))
                    + QStringLiteral("\nb = v1;"),
                QStringLiteral("Error.prototype.toString = 0;") },
            true },
        // The text of errors in code the engine runs at a throw, and called while a throw is
        // pending: it answers as the engine's own.
        { "text-of-errors-in-a-lineNumber-getter-read-as-the-error-leaves-a-callback", Quick,
            listOf({ body(G::TextOutput,
                { { G::WorkAtAThrow, G::ErrorsOwnLineGetter, G::ThrowOutOfForEach,
                      of(G::REPLACED_BUILTINS, "Error.prototype.toString"), 1 },
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "var t0 = new Error('t'), u0 = 0; Object.defineProperty(t0, 'lineNumber', { get: "
                "function () { v1 = (function () { var e = new TypeError('w'); e.name = 'N'; "
                "return Error.prototype.toString.call(e) + '|' + Error.prototype.toString.call({ "
                "name: 'P', message: 7 }) + '|' + Error.prototype.toString.call({}); "
                "}).call(this); "
                "return 1; } }); try { [1].forEach(function () { throw t0; }); } catch (e) { }\n"
                "b = v1;") },
            true },
        { "text-of-errors-as-the-callback-forEach-calls-after-a-getter-threw", Quick,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("forEach", G::RIsTheSetter, G::PendingCaught,
                      "Error.prototype.toString", "{ toString: function () { return 't'; } }"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = { toString: function () { return 't'; "
                "} }, j = Error.prototype.toString, c = 'none'; try { o = { length: 1 }; "
                "o.__defineGetter__('0', function () { throw 'p'; }); "
                "Array.prototype.forEach.call(o, j, v); } catch (x) { c = 'caught ' + x; } return "
                "c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },
        // A hook the engine runs while a throw is pending, which catches it: the program's
        // function goes on with the next item.
        { "toLocaleString-as-the-callback-forEach-calls-after-a-getter-threw-its-first-item-catching",
            Heavy,
            listOf({ body(G::TextOutput,
                { inIterationWhilePending("forEach", G::RIsTheSetter, G::PendingCaught,
                      "Array.prototype.toLocaleString",
                      "[{ toLocaleString: function () { try { n += 100; this.q; } catch (x) { n "
                      "+= 1000; } return 'c'; } }, { toLocaleString: function () { n++; } }]"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral(
                "v1 = (function () { var o = {}, n = 0, v = [{ toLocaleString: function () { try { "
                "n += 100; this.q; } catch (x) { n += 1000; } return 'c'; } }, { toLocaleString: "
                "function () { n++; } }], j = Array.prototype.toLocaleString, c = 'none'; try { o "
                "= { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; }); "
                "Array.prototype.forEach.call(o, j, v); } catch (x) { c = 'caught ' + x; } return "
                "c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v == "
                "'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == 'number' "
                "? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();\n"
                "b = v1;") },
            true },

        // The program's own reads and writes of a run's values meet one of the engine's functions
        // that read their object: the program calls none that would read there the name it
        // stands for. A result refused where a bare engine, which never converts it, lives.
        { "engine's-pop-as-the-getter-of-the-result's-length", Heavy,
            listOf({ body(G::NumberOutput,
                { engineGetterOnResult(
                    G::ResultObject, G::EngineGetterByDefineGetter, "length", "[].pop") }) }),
            { QStringLiteral("b = {}; b.__defineGetter__('length', [].pop);") } },
        { "engine's-big-as-the-getter-of-valueOf-of-an-error-result", Heavy,
            listOf({ body(G::TextOutput,
                { engineGetterOnResult(
                    G::ResultError, G::EngineGetterByDefineProperty, "valueOf", "''.big") }) }),
            { QStringLiteral("b = new Error('m'); Object.defineProperty(b, 'valueOf', { get: "
                             "''.big, configurable: true });") } },
        // Met where it reads no name it stands for, the function runs as on a bare engine.
        { "engine's-pop-as-the-getter-of-a-name-of-an-array-like-result", Heavy,
            listOf({ body(G::ListOutput,
                { engineGetterOnResult(
                    G::ResultArrayLike, G::EngineGetterByDefineGetter, "x", "[].pop") }) }),
            { QStringLiteral("b = { length: 1, 0: 'z' }; b.__defineGetter__('x', [].pop);") },
            true },
        // The global object as the result, its length the engine's pop: the next body deletes it.
        { "the-global-object-as-the-result-beside-the-engine's-pop-as-the-getter-of-its-length",
            Heavy,
            listOf({ body(G::NumberOutput,
                         { engineGetterOnResult(
                             G::ResultGlobal, G::EngineGetterByDefineGetter, "length", "[].pop") }),
                body(G::NumberOutput, { setOutput(number("1")) }) }),
            { QStringLiteral("this.__defineGetter__('length', [].pop); this.__defineGetter__('b', "
                             "{}.valueOf);"),
                QStringLiteral("delete this['length'];\nb = 1;") } },
        // The engine's slice as the setter of an input, beside the engine's pop as the getter of
        // the global object's item: the null written after the run, and the next rule's input.
        { "engine's-slice-as-the-setter-of-the-next-rule's-input", Heavy,
            listOf({ body(G::NumberOutput,
                         { engineSetterOnInput("1", "[].pop", "[].slice", G::InputMember) }),
                body(G::NumberOutput, { setOutput({ G::Input }) }) }),
            { QStringLiteral("this.length = 1; this.__defineGetter__(0, [].pop); "
                             "this.__defineSetter__('a', [].slice);"),
                QStringLiteral("delete this[0]; delete this.length;\nb = a;") },
            true },
        // The healthy rule's input, written in the run of the constraint that left the setter.
        { "engine's-push-as-the-setter-of-the-healthy-input-left-by-a-constraint", Heavy,
            listOf(
                { body(G::ConditionOutput,
                      { setOutput(Choices { G::Same } + number("1") + number("1")),
                          engineSetterOnInput("1", "[].pop", "[].push", G::HealthyInputMember) }),
                    body(G::NumberOutput, { setOutput({ G::Input }) }) }),
            { QStringLiteral("flag = (1 === 1);\nthis.length = 1; this.__defineGetter__(0, "
                             "[].pop); this.__defineSetter__('hx', [].push);"),
                QStringLiteral("delete this[0]; delete this.length;\nb = a;") },
            true },
        // A thrown value's lineNumber, which every engine carrying an agent reads at the throw:
        // a number beside a toString of the engine's, which the program's text of the run's error
        // refuses, and code of the script's and the program's, compared.
        { "lineNumber-of-a-thrown-object-whose-toString-is-the-engine's-big", Heavy,
            listOf({ body(G::TextOutput,
                { throwWithLine(G::ThrownObject, G::LineAsNumber, G::LineOnTheThrownValue,
                    G::PlainThrow, G::LineUncaught, "''.big") }) }),
            { QStringLiteral("var l0 = { message: 'm', lineNumber: 7, toString: ''.big }; throw "
                             "l0;") } },
        { "program's-sort-as-the-valueOf-of-the-lineNumber-of-Object.prototype-read-as-an-error-"
          "leaves-a-callback",
            Heavy,
            listOf({ body(G::TextOutput,
                { throwWithLine(G::ThrownError, G::LineValueOfOfTheProgram,
                      G::LineOnObjectPrototype, G::ThrowOutOfForEach, G::LineCaughtKept, nullptr,
                      "Array.prototype.sort"),
                    setOutput(slot(1)) }) }),
            { QStringLiteral("Object.prototype.lineNumber = { length: 0, valueOf: "
                             "Array.prototype.sort }; var l0 = new Error('m'); try { "
                             "[1].forEach(function () { throw l0; }); } catch (e) { v1 = "
                             "String(e.lineNumber); }\nb = v1;") },
            true },
        { "lineNumber-getter-of-Error.prototype-read-as-an-uncaught-error-leaves-a-comparator",
            Heavy,
            listOf({ body(G::TextOutput,
                { throwWithLine(G::ThrownError, G::LineGetter, G::LineOnErrorPrototype,
                    G::ThrowOutOfComparator, G::LineUncaught) }) }),
            { QStringLiteral("Object.defineProperty(Error.prototype, 'lineNumber', { get: function "
                             "() { return 2; }, set: function (w) { }, configurable: true }); var "
                             "l0 = new Error('m'); [2, 1].sort(function () { throw l0; });") },
            true },
    };
}

// Bodies whose texts script code makes longer than the grammar wrote them (an accessor, a
// toString or a function, what a join's holes read, code that runs again and again), each written
// within the longest text a body makes (the class comment of RelationBodyGrammar), where the
// grammar once counted only what it wrote itself and wrote texts past it, of up to 2^47
// characters. The rows are checked as the seeds are, and not run: the pass over the seeds runs the
// finding that led to them. So they are Heavy, which starts nothing.
QVector<Seed> budgetRows()
{
    const auto textOf = [](const Choices &n_value) {
        return Choices { G::TextOf, G::StringOf } + n_value;
    };
    const auto setMember
        = [](const Choices &n_target, G::MemberName n_name, const Choices &n_value) {
              return Choices { G::SetMember } + n_target + Choices { n_name } + n_value;
          };
    // Four million characters.
    const Choices emoji = longText("1048577", "'\\uD83D\\uDE00'");
    const Choices call2 = { G::Call, 2, of(G::CALL_COUNTS, "0") };
    return {
        // Within one body: a toString returning a long text, the object made text and doubled.
        { "toString-of-a-long-text-made-text-then-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(0,
                      Choices { G::ObjectValue, G::ObjectWithToString } + functionReturning(emoji)),
                    setSlot(3, textOf(slot(0))), doubling(3, "20") }) }),
            { QStringLiteral("v0 = { toString: function (p, q) { return new "
                             "Array(10001).join('\\uD83D\\uDE00'); } };\n"
                             "v3 = String(0);\n"
                             "for (var i0 = 0; i0 < 11; i0++) { v3 = v3 + v3; }") } },
        // An error's name put on Error.prototype, an error made text and doubled.
        { "error-named-on-Error.prototype-made-text-then-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setMember({ G::ErrorPrototype }, G::NameMember, emoji),
                    setSlot(3,
                        textOf(Choices {
                                   G::ErrorValue, of(G::ERROR_KINDS, "Error"), G::ErrorWithMessage }
                            + text("'x'"))),
                    doubling(3, "20") }) }),
            { QStringLiteral("Error.prototype.name = new Array(1048577).join('\\uD83D\\uDE00');\n"
                             "v3 = String(0);\n"
                             "for (var i0 = 0; i0 < 4; i0++) { v3 = v3 + v3; }") } },
        // A hole of a join reading Array.prototype[0], the join doubled.
        { "join-whose-hole-reads-a-long-text-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setMember({ G::ArrayPrototype }, G::IndexMember, emoji),
                    setSlot(3, longText("2", "'x'")), doubling(3, "25") }) }),
            { QStringLiteral("Array.prototype[0] = new Array(1048577).join('\\uD83D\\uDE00');\n"
                             "v3 = new Array(2).join('x');\n"
                             "for (var i0 = 0; i0 < 3; i0++) { v3 = v3 + v3; }") } },
        // A value made text inside a function that runs after the text has been doubled.
        { "text-made-in-a-function-called-after-a-doubling-then-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(2,
                      Choices { G::FunctionValue, G::FunctionRuns }
                          + listOf({ setSlot(1, textOf(slot(3))) })),
                    doubling(3, "25"), call2, doubling(1, "12") }) }),
            { QStringLiteral("v2 = function (p, q) { v1 = String(v3); };\n"
                             "for (var i0 = 0; i0 < 25; i0++) { v3 = v3 + v3; }\n"
                             "(0)(0);\n"
                             "v1 = 'x';") } },
        // A toString that gives the text of a slot when it runs, after the slot was doubled.
        { "toString-of-a-slot-made-text-after-the-slot-was-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(0,
                      Choices { G::ObjectValue, G::ObjectWithToString }
                          + functionReturning(slot(3))),
                    doubling(3, "25"), setSlot(1, textOf(slot(0))), doubling(1, "20") }) }),
            { QStringLiteral("v0 = { toString: function (p, q) { return v3; } };\n"
                             "for (var i0 = 0; i0 < 25; i0++) { v3 = v3 + v3; }\n"
                             "v1 = String(0);\n"
                             "for (var i0 = 0; i0 < 1; i0++) { v1 = v1 + v1; }") } },
        // A long text thrown and caught, then doubled.
        { "long-text-thrown-caught-and-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { Choices { G::Try, G::TryCatch } + listOf({ throwing(emoji) })
                        + listOf({ setSlot(1, { G::Caught }) }),
                    doubling(1, "12") }) }),
            { QStringLiteral(
                "try { throw new Array(1048577).join('\\uD83D\\uDE00'); } catch (e) { v1 = "
                "e; }\n"
                "v1 = 'x';") } },
        // A member of a literal read, then doubled.
        { "long-member-of-a-literal-read-and-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(1,
                      member(Choices { G::ObjectValue, G::ObjectWithMember } + emoji, G::XMember)),
                    doubling(1, "12") }) }),
            { QStringLiteral("v1 = (0).x;\n"
                             "v1 = 'x';") } },
        // A text joined with itself in a loop, where each pass doubles it: past the longest text
        // a body makes, whatever comes after.
        { "text-joined-with-itself-in-a-loop", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(3, emoji),
                    Choices { G::Loop, of(G::LOOP_COUNTS, "5") }
                        + listOf({ setSlot(3,
                            textOf(Choices { G::ArrayValue, G::ArrayOfTwo } + slot(3)
                                + slot(3))) }) }) }),
            { QStringLiteral("v3 = new Array(1048577).join('\\uD83D\\uDE00');\n"
                             "for (var i0 = 0; i0 < 5; i0++) { v3 = String(0); }") } },
        // An error whose name and message getters give a slot, made text into that slot at every
        // run of a recursion: each run doubles it.
        { "error-of-a-name-and-a-message-giving-a-slot-made-text-into-it-at-every-run", Heavy,
            listOf({ body(G::TextOutput,
                { setSlot(3, longText("1048577", "'x'")),
                    accessor(G::LegacyGetter, { G::ErrorPrototype }, G::NameMember,
                        Choices { G::GetterReturns } + slot(3)),
                    accessor(G::LegacyGetter, { G::ErrorPrototype }, G::MessageMember,
                        Choices { G::GetterReturns } + slot(3)),
                    Choices { G::Recursion, of(G::RECURSION_DEPTHS, "150") }
                        + listOf({ setSlot(3, textOf(slot(2))) }) }) }),
            { QStringLiteral(
                "v3 = new Array(1048577).join('x');\n"
                "Error.prototype.__defineGetter__('name', function () { return v3; });\n"
                "Error.prototype.__defineGetter__('message', function () { return v3; });\n"
                "(function r0(n) { if (n > 0) { r0(n - 1); } v3 = String(0); })(150);") } },
        // An error given its own text as its message at every run of a recursion, beside a long
        // name on Error.prototype: the message grows by the name at every run.
        { "error-given-its-own-text-as-its-message-at-every-run-beside-a-long-name", Heavy,
            listOf({ body(G::TextOutput,
                { setMember({ G::ErrorPrototype }, G::NameMember, emoji),
                    Choices { G::Recursion, of(G::RECURSION_DEPTHS, "150") }
                        + listOf({ setMember(
                            { G::SlotTarget, 2 }, G::MessageMember, textOf(slot(2))) }) }) }),
            { QStringLiteral("Error.prototype.name = new Array(1048577).join('\\uD83D\\uDE00');\n"
                             "(function r0(n) { if (n > 0) { r0(n - 1); } v2.message = String(0); "
                             "})(150);") } },
        // A text appended to at every run of a recursion in a loop, then doubled.
        { "text-appended-to-at-every-run-of-a-recursion-then-doubled", Heavy,
            listOf({ body(G::TextOutput,
                { Choices { G::Loop, of(G::LOOP_COUNTS, "3") }
                        + listOf({ Choices { G::Recursion, of(G::RECURSION_DEPTHS, "150") }
                            + listOf({ doubling(3, "25") }) }),
                    doubling(3, "25") }) }),
            { QStringLiteral(
                "for (var i0 = 0; i0 < 3; i0++) { (function r1(n) { if (n > 0) { r1(n - "
                "1); } v3 = v3 + 'x'; })(150); }\n"
                "v3 = 'x';") } },
        // Names of ten thousand characters a thousand times, the holes of each name's join
        // reading a long text.
        { "long-names-whose-holes-read-a-long-text", Heavy,
            listOf({ body(G::NumberOutput,
                { setMember({ G::ArrayPrototype }, G::IndexMember, emoji),
                    { G::Grow, G::GrowByLongMember, 0, of(G::GROW_COUNTS, "1000"),
                        G::GrowNumber } }) }),
            { QStringLiteral(
                "Array.prototype[0] = new Array(1048577).join('\\uD83D\\uDE00');\n"
                "for (var i0 = 0; i0 < 4; i0++) { v0[i0 + new Array(10001).join('x')] = "
                "i0; }") } },
        // Copies of a join whose holes read a long text, joined.
        { "copies-of-a-join-whose-holes-read-a-long-text-joined", Heavy,
            listOf({ body(G::NumberOutput,
                { setMember({ G::ArrayPrototype }, G::IndexMember, longText("65537", "'x'")),
                    { G::JoinLong, G::JoinOfLongTexts, of(G::JOIN_TEXT_LENGTHS, "1537"),
                        of(G::JOIN_TEXT_COPIES, "3000") } }) }),
            { QStringLiteral("Array.prototype[0] = new Array(65537).join('x');\n"
                             "var h0 = [new Array(1537).join('x')]; while (h0.length < 256) { h0 = "
                             "h0.concat(h0); } h0.length = 256; void (h0.join(''));") } },
        // An array with a hole, which a function of the program's joins while a throw is pending,
        // its hole reading a long text left at Array.prototype[0].
        { "array-with-a-hole-joined-while-a-throw-is-pending-reading-a-long-text", Heavy,
            listOf({ body(G::TextOutput,
                { doubling(3, "25"), setMember({ G::ArrayPrototype }, G::IndexMember, slot(3)),
                    inIterationWhilePending("forEach", G::RIsTheSetter, G::PendingCaught,
                        "Array.prototype.join", "[, 1]") }) }),
            { QStringLiteral(
                "for (var i0 = 0; i0 < 25; i0++) { v3 = v3 + v3; }\n"
                "Array.prototype[0] = v3;\n"
                "v1 = (function () { var o = {}, n = 0, v = 0, j = Array.prototype.join, c = "
                "'none'; try { o = { length: 1 }; o.__defineGetter__('0', function () { throw 'p'; "
                "}); Array.prototype.forEach.call(o, j, v); } catch (x) { c = 'caught ' + x; } "
                "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' + (typeof v "
                "== 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + (typeof v[0] == "
                "'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                "Object.prototype.__lookupGetter__.call(this, 'pk'); })();") } },
        // Across bodies: a long text left as a member of Object.prototype, read and doubled.
        { "member-left-on-Object.prototype-read-and-doubled-by-a-later-body", Heavy,
            listOf(
                { body(G::NumberOutput, { setMember({ G::ObjectPrototype }, G::XMember, emoji) }),
                    body(G::TextOutput,
                        { setSlot(1, member(slot(0), G::XMember)), doubling(1, "12") }) }),
            { QStringLiteral("Object.prototype.x = new Array(1048577).join('\\uD83D\\uDE00');"),
                QStringLiteral("v1 = (0).x;\n"
                               "v1 = 'x';") } },
        // Across bodies: a toString left on Object.prototype that gives a slot, where a later
        // body doubles the slot, makes an object text and doubles that.
        { "toString-of-a-slot-left-on-Object.prototype-made-text-by-a-later-body", Heavy,
            listOf({ body(G::NumberOutput,
                         { setMember({ G::ObjectPrototype }, G::ToStringMember,
                             Choices { G::FunctionValue } + functionReturning(slot(3))) }),
                body(G::TextOutput,
                    { doubling(3, "25"), setSlot(1, textOf(slot(0))), doubling(1, "20") }) }),
            { QStringLiteral("Object.prototype.toString = function (p, q) { return v3; };"),
                QStringLiteral("for (var i0 = 0; i0 < 25; i0++) { v3 = v3 + v3; }\n"
                               "v1 = String(0);\n"
                               "for (var i0 = 0; i0 < 1; i0++) { v1 = v1 + v1; }") } },
        // Across bodies: a getter left on the input's name, which a write of the input leaves.
        { "getter-of-a-long-text-left-on-the-input-read-and-doubled-by-a-later-body", Heavy,
            listOf({ body(G::NumberOutput,
                         { accessor(G::GetterOnly, { G::GlobalTarget }, G::InputMember,
                             Choices { G::GetterReturns } + emoji) }),
                body(G::TextOutput, { setSlot(1, { G::Input }), doubling(1, "20") }) }),
            { QStringLiteral("Object.defineProperty(this, 'a', { get: function () { return new "
                             "Array(10001).join('\\uD83D\\uDE00'); } });"),
                QStringLiteral("v1 = a;\n"
                               "v1 = 'x';") } },
    };
}

QString fileName(const char *n_name)
{
    return QString::fromUtf8(n_name).replace(QLatin1Char('\''), QString());
}

// Writes n_bytes as the file n_name of n_directory; false, with the file printed, where it cannot.
bool writeFile(const QString &n_directory, const QString &n_name, const QByteArray &n_bytes)
{
    QFile file(QDir(n_directory).filePath(n_name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(n_bytes) != n_bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

bool RelationBodySeeds::write(const QString &n_directory, const QString &n_quickDirectory)
{
    for (const QString &directory : { n_directory, n_quickDirectory }) {
        if (!directory.isEmpty() && !QDir().mkpath(directory)) {
            std::fprintf(stderr, "Cannot make %s\n", qPrintable(directory));
            return false;
        }
    }
    bool written = true;
    QSet<QString> names;
    // The seeds, then the rows, which are checked and not written.
    const QVector<Seed> files = seeds();
    const QVector<Seed> checked = files + budgetRows();
    for (int i = 0; i < checked.size(); ++i) {
        const Seed &seed = checked.at(i);
        QByteArray bytes;
        bool inRange = true;
        for (int choice : seed.choices) {
            inRange = inRange && choice >= 0 && choice <= 255;
            bytes.append(char(choice));
        }
        FuzzChoices choices(
            reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        const QVector<RelationBodyGrammar::Body> bodies = RelationBodyGrammar::bodies(choices);
        QStringList texts;
        for (const RelationBodyGrammar::Body &body : bodies) {
            texts.append(body.text.mid(RelationBodyGrammar::PROLOGUE.size())
                             .chopped(RelationBodyGrammar::ENDING.size()));
        }
        if (!inRange || texts != seed.texts) {
            std::fprintf(stderr, "The seed %s writes\n%s\ninstead of\n%s\n", seed.name,
                qPrintable(texts.join(QStringLiteral("\n---\n"))),
                qPrintable(seed.texts.join(QStringLiteral("\n---\n"))));
            written = false;
            continue;
        }
        if (seed.compared && !bodies.first().differenceByDesign.isEmpty()) {
            std::fprintf(stderr, "The seed %s is not compared with a bare engine: %s\n", seed.name,
                qPrintable(bodies.first().differenceByDesign));
            written = false;
            continue;
        }
        if (i >= files.size()) {
            continue;
        }
        const QString name = fileName(seed.name);
        if (names.contains(name)) {
            std::fprintf(stderr, "Two seeds write the file %s\n", qPrintable(name));
            written = false;
            continue;
        }
        names.insert(name);
        written = writeFile(n_directory, name, bytes) && written;
        if (seed.weight == Quick && !n_quickDirectory.isEmpty()) {
            written = writeFile(n_quickDirectory, name, bytes) && written;
        }
    }
    return written;
}
