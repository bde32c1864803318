#include "RelationBodyGrammar.h"

#include "FuzzChoices.h"

#include <QStringList>

#include <cstdlib>
#include <limits>

const QVector<QString> RelationBodyGrammar::NUMBERS
    = { "0", "1", "-0", "2.5", "NaN", "Infinity", "-Infinity", "1e308", "4294967295", "-1" };
const QVector<QString> RelationBodyGrammar::TEXTS = { "''", "'x'", "'nan'", "'Infinity'", "'NaN'",
    "'\\uD83D\\uDE00'", "'\\uD800'", "'a,b'", "'inner'" };
const QVector<QString> RelationBodyGrammar::LONG_TEXT_COUNTS
    = { "2", "10000", "10001", "65537", "1048577" };
const QVector<QString> RelationBodyGrammar::LONG_TEXT_FILLS = { "'x'", "'\\uD83D\\uDE00'", "'ab'" };
const QVector<QString> RelationBodyGrammar::ERROR_KINDS
    = { "Error", "TypeError", "RangeError", "SyntaxError" };
const QVector<QString> RelationBodyGrammar::WRAPPERS = { "String", "Number", "Boolean" };
const QVector<QString> RelationBodyGrammar::DATES
    = { "new Date(0)", "new Date(NaN)", "new Date(8.64e15)", "new Date(-1)" };
const QVector<QString> RelationBodyGrammar::REG_EXPS
    = { "/a+b/gi", "/(x)\\1/", "new RegExp('(')", "/[\\uD800-\\uDFFF]/", "/} catch (q) {/", "/{/" };
const QVector<QString> RelationBodyGrammar::CALL_COUNTS = { "0", "3", "150" };
const QVector<QString> RelationBodyGrammar::BACKTRACK_COUNTS = { "10", "301" };
const QVector<QString> RelationBodyGrammar::LOOP_COUNTS = { "2", "3", "5" };
const QVector<QString> RelationBodyGrammar::DOUBLE_COUNTS = { "4", "12", "20", "22", "23", "25" };
const QVector<QString> RelationBodyGrammar::NEST_COUNTS = { "3", "65", "300", "1000", "100000" };
const QVector<QString> RelationBodyGrammar::GROW_COUNTS = { "10", "1000", "100000" };
const QVector<QString> RelationBodyGrammar::LENGTHS
    = { "0", "5", "1000000", "1000001", "4294967295" };
// An array's text past the engine's length, or of ordinary length where the separator is short,
// or of more slots than the engine's own join walks, or of a hundred million holes, which a bare
// engine joins with a short separator for half a minute and a gigabyte. With an empty separator,
// the first is a walk of minutes for a bare engine.
const QVector<QString> RelationBodyGrammar::JOIN_LENGTHS
    = { "4294967295", "100001", "2000000", "100000000" };
// The lengths of an object made text by Array.prototype.join: past any text, failing at once, or
// of ordinary length.
const QVector<QString> RelationBodyGrammar::NATIVE_JOIN_LENGTHS
    = { "4294967295", "100001", "2000000" };
const QVector<QString> RelationBodyGrammar::JOIN_SEPARATORS = { "','", "new Array(30001).join('x')",
    "''", "{ toString: function () { return ''; } }", "'ab'" };
// Long texts joined: copies past the text the engine joins in a moment, and past the longest
// text the program holds, but below 2^31 characters, which the engine makes for tens of seconds.
const QVector<QString> RelationBodyGrammar::JOIN_TEXT_LENGTHS = { "1537", "1048577" };
const QVector<QString> RelationBodyGrammar::JOIN_TEXT_COPIES = { "3", "3000", "30000", "1100" };
const QVector<QString> RelationBodyGrammar::RECURSION_DEPTHS = { "1", "3", "150", "100000" };
// An object sorted in a moment, and one whose sort takes a bare engine about half a second with
// the work below in its comparator, and a watched engine many times that.
const QVector<QString> RelationBodyGrammar::OBJECT_SORT_LENGTHS = { "3", "1000" };
const QVector<QString> RelationBodyGrammar::SORT_COMPARATOR_WORK
    = { "", "var t = 0; for (var k = 0; k < 200; k++) { t += k; } " };
const QVector<QString> RelationBodyGrammar::SORT_NAMES = { "sort", "Array.prototype.sort" };
// Names the program itself uses, or once used, on the global object: a name the watch added and
// took away while it stopped a run, and the name that tells the global object's prototype.
const QVector<QString> RelationBodyGrammar::PROGRAM_NAMES
    = { QChar(1) + QStringLiteral("stopping"), QStringLiteral("__proto__") };
// The engine's functions the program puts its own in place of.
const QVector<QString> RelationBodyGrammar::REPLACED_BUILTINS
    = { "Array.prototype.sort", "Array.prototype.join", "Array.prototype.toString",
          "Array.prototype.toLocaleString", "Object.defineProperty", "Object.defineProperties",
          "Object.create", "Object.prototype.__defineGetter__", "Object.getOwnPropertyDescriptor",
          "Object.prototype.__lookupSetter__", "Function.prototype.connect",
          "Function.prototype.disconnect", "Error.prototype.toString" };
const QVector<QString> RelationBodyGrammar::TEXT_MAKERS
    = { "Array.prototype.sort", "Array.prototype.join", "Array.prototype.toString",
          "Array.prototype.toLocaleString", "Error.prototype.toString" };
const QVector<QString> RelationBodyGrammar::CHANGEABLE_TEXT_MAKERS
    = { "Array.prototype.toString", "Error.prototype.toString" };
const QVector<QString> RelationBodyGrammar::THIRD_KIND_VALUE_OFS = { "String.prototype.big",
    "Object.prototype.toLocaleString", "String.prototype.toUpperCase", "String.prototype.anchor" };
const QVector<QString> RelationBodyGrammar::SELF_GIVING_GETTERS = { "Array.prototype.sort",
    "Object.prototype.valueOf", "Object.prototype.toLocaleString", "String.prototype.big",
    "String.prototype.toUpperCase", "String.prototype.split", "Array.prototype.reverse" };
// Arrays among them in the shapes a sort or a join tells apart: a hole, an undefined, numbers out
// of order, an item whose toLocaleString counts its calls in n, or throws, and a first item whose
// toLocaleString catches the throw pending in a try block around its first step before a later
// one counts; and an object that is no array, whose sort calls the comparator while the throw is
// pending.
const QVector<QString> RelationBodyGrammar::PENDING_VALUES
    = { "'y'", "{}", "function () { return 7; }", "{ toString: function () { return 't'; } }",
          "[, 1]", "[undefined, 1]", "[2, 1]", "[{ toLocaleString: function () { n++; } }]",
          "[{ toLocaleString: function () { throw 1; } }]", "{ length: 3, 0: 3, 1: 1, 2: 2 }",
          "[{ toLocaleString: function () { try { n += 100; this.q; } catch (x) { n += 1000; } "
          "return 'c'; } }, { toLocaleString: function () { n++; } }]" };
const QVector<QString> RelationBodyGrammar::PENDING_ARGUMENTS = { "w", "w", "w", "w", "w, 'k', d",
    "w, ds", "w, ds", "'pk', w", "w, 'k'", "w", "w, d.get", "w", "w" };
const QVector<QString> RelationBodyGrammar::PENDING_ITERATIONS
    = { "forEach", "map", "filter", "some", "every", "reduce", "reduceRight" };
// While a throw is pending no engine calls a comparator, and one carrying an agent, as the
// program's engine does, sorts numbers only by a comparator it recognises as their difference
// written on the first line of the text it runs. The plain difference written in the body, past
// its first line, by which a bare engine sorts them there and the program, as a watched engine,
// leaves them as they are, packed; the same made by eval, on the first line of its own text, by
// which every engine sorts them; and one that catches the throw in a try block around its first
// step before it gives the difference, which the sort of an object that is no array calls, and
// which then runs whole at the comparisons after.
const QVector<QString> RelationBodyGrammar::PENDING_COMPARATORS
    = { "function (p, q) { return p - q; }", "eval('(function (p, q) { return p - q; })')",
          "function (p, q) { try { n += 100; this.q; } catch (x) { n += 1000; } return p - q; }" };
// An object given as the name of __defineGetter__, which the engine there takes as ''; and the
// value as the signal connect and disconnect tie a function to, which none of them is: a text is
// refused as no signal, as an object is.
const QVector<QString> RelationBodyGrammar::PENDING_CALLS = { "j.call(w, s)", "j.call(w, '-')",
    "j.call(w)", "j.call(w)", "j(w, 'k', d)", "j(w, ds)", "j(w, ds)", "j.call(w, {}, d.get)",
    "j(w, 'k')", "j.call(w, 'k')", "j.call(w, s)", "j.call(w, e, s)", "j.call(w)" };
// An array-like searched in a few milliseconds, and one searched in some tenths of a second.
const QVector<QString> RelationBodyGrammar::LONG_CALL_LENGTHS = { "100000", "4000000" };
// Arrays of numbers whose order shows how they were sorted: equal ones (0 and -0, NaN against
// anything) among them, with holes and an undefined, sparse of the greatest length, a million
// items, a getter that never ends and a read-only item on indices the engine's sort does not
// read, zeros and NaN sparse from 10,000 up, and an array of 2^26 slots holding a few items.
const QVector<QString> RelationBodyGrammar::SORTED_NUMBERS = {
    "[0, -0, NaN, 1, -0, NaN, 0, -1, 2, NaN, -0, 1e308, -Infinity, 0.5]",
    "[3, , 1, NaN, -0, 0, , 2.5, undefined, -0]",
    "(function () { var y = []; y.length = 4294967295; y[5] = 3; y[7] = -0; y[9] = NaN; "
    "y[100000] = 0; y[4294967294] = -1; return y; })()",
    "(function () { var y = [0.5, -0, NaN, 3, -1, 0]; while (y.length < 1000000) { "
    "y = y.concat(y); } return y; })()",
    "(function () { var y = [3, , 1, 2, , -0, 0]; y.__defineGetter__(1, function () { for (;;) {} "
    "}); Object.defineProperty(y, '4', { value: NaN, writable: false }); return y; })()",
    "(function () { var y = [1, -0]; for (var i = 0; i < 40; i++) { y[10000 + i * 7919] = i % 3 "
    "? (i % 2 ? 0 : -0) : NaN; } return y; })()",
    "(function () { var y = [4, -0, NaN, 1]; y.length = 67108864; y[50000000] = 0; return y; })()",
};
// Comparators the engine sorts numbers by without calling them, written every way it compiles
// alike, and ones it calls.
const QVector<QString> RelationBodyGrammar::SORT_COMPARATORS
    = { "function (p, q) { return p - q; }", "function c(p, q) { /* d */ return (p - q) }",
          "function (p, q) { return q - p; }",
          "function (p, q) { 'use strict'; 1; debugger; q; return +p - q;; }",
          "function (\\u0070, q) {\n<!-- c\n--> d\n return (p) - (+q) }",
          "function (eval, q\xCC\x81) { return\xEF\xBB\xBF eval - q\xCC\x81; }",
          "function (p, q) { l: return p - q; }", "function (p, q) { var r; return p - q; }",
          "function (p, q) {\n    return p - q;\n}" };
// The engine's functions that read their object: methods of arrays, which read its length and
// items, and methods that make it a text.
const QVector<QString> RelationBodyGrammar::ENGINE_READERS = { "[].pop", "[].shift", "[].slice",
    "[].indexOf", "[].lastIndexOf", "[].reverse", "''.big", "''.toUpperCase", "{}.toLocaleString" };
const QVector<QString> RelationBodyGrammar::ENGINE_TEXT_MAKERS
    = { "''.big", "''.toUpperCase", "{}.toLocaleString" };
const QVector<QString> RelationBodyGrammar::READ_NAMES
    = { "length", "0", "x", "toString", "valueOf" };
const QVector<QString> RelationBodyGrammar::GLOBAL_LENGTHS = { "1", "2" };
const QVector<QString> RelationBodyGrammar::ITEM_GETTERS = { "[].pop", "[].shift" };
const QVector<QString> RelationBodyGrammar::INPUT_SETTERS = { "[].slice", "[].push", "[].splice" };

// The engine's text of an error raised near the end of the last line quotes that line up to a
// character it reads one past the text's end, where memory it does not own decides whether the
// last character is quoted: every body ends with a line end, which the engine reads there.
const QString RelationBodyGrammar::ENDING = QStringLiteral("\n");

const QString RelationBodyGrammar::PROLOGUE
    = QStringLiteral("var v0 = {}, v1 = [1, 2], v2 = new Error('m'), v3 = 'x';\n");

const QString RelationBodyGrammar::RULE_INPUT = QStringLiteral("a");
const QString RelationBodyGrammar::RULE_OUTPUT = QStringLiteral("b");
const QString RelationBodyGrammar::CONDITION_INPUT = QStringLiteral("v");
const QString RelationBodyGrammar::CONDITION_OUTPUT = QStringLiteral("flag");
const QString RelationBodyGrammar::HEALTHY_INPUT = QStringLiteral("hx");
const QString RelationBodyGrammar::HEALTHY_OUTPUT = QStringLiteral("hy");

namespace {

// The engine makes a text of 2^25 characters, in one call of its own which no bound stops, in
// well under a second and 64 MB: a body that may ask it to make a longer one is written tame.
const int MOST_TEXT_BITS = 25;
// The engine counts a text's characters in 31 bits: past them its count wraps, and its next
// read of the text crashes it, whoever asks. Far below that, a text is kept within the fuzzer's
// memory limit should the program make it whole (two bytes a character): one text of an input
// may have 2^26 characters, four times what the program makes, every other one 2^25.
const int LONGEST_TEXT_BITS = 26;
// The text of a number, a short text or the first values of a body ("[object Object]").
const int SHORT_TEXT_BITS = 4;
// The source text of a function the grammar writes.
const int FUNCTION_TEXT_BITS = 11;
// The text of twenty-four numbers and a length.
const int SORTED_TEXT_BITS = 9;
// An array of this length or more has a text longer than any memory.
const qint64 HUGE_LENGTH = 100000000;
// The characters of each separator of JOIN_SEPARATORS, in order.
const qint64 SEPARATOR_LENGTHS[] = { 1, 30000, 0, 0, 2 };
// Calls nested this deep run the engine out of stack.
const int DEEPEST_RECURSION = 100000;
// Code a run may run again and again without a count the grammar wrote (a function, which any
// code may call, or a callback of a long walk) runs at most some millions of times before the
// bound stops it.
const int RUN_BITS = 22;
// What such code appends at every run adds up to at most this many characters before the bound
// stops it (a loop appending eight characters made 2^24 in the bound, on a fast machine with
// neither sanitizers nor the program's watch).
const int APPENDED_BITS = 25;

// The objects no slot of a body holds, whose getters only the objects inheriting them meet.
const QStringList BUILT_IN_PROTOTYPES
    = { QStringLiteral("Object.prototype"), QStringLiteral("Error.prototype"),
          QStringLiteral("Array.prototype"), QStringLiteral("String.prototype") };
// The names every body may write to objects it makes, whatever its choices: the members of its
// object literals, and of the objects its sorts and long native calls make.
const QStringList MADE_MEMBERS = { QStringLiteral("x"), QStringLiteral("toString"),
    QStringLiteral("valueOf"), QStringLiteral("name"), QStringLiteral("message"),
    QStringLiteral("a"), QStringLiteral("length"), QStringLiteral("0") };

// The first texts of the four slots: "[object Object]", "1,2", "Error: m" and "x".
const int FIRST_SLOT_BITS[RelationBodyGrammar::SLOT_COUNT] = { 4, 2, 3, 0 };

// The least n with 2^n >= n_count.
int bitsOf(qint64 n_count)
{
    int bits = 0;
    while ((qint64(1) << bits) < n_count) {
        ++bits;
    }
    return bits;
}

// The bits of two texts joined.
int joined(int n_left, int n_right)
{
    return qMax(n_left, n_right) + (std::abs(n_left - n_right) <= 1 ? 1 : 0);
}

// n_text as a script string literal; a control character is written as its escape.
QString quoted(const QString &n_text)
{
    QString escaped;
    for (const QChar character : n_text) {
        if (character == QLatin1Char('\\') || character == QLatin1Char('\'')) {
            escaped += QLatin1Char('\\') + character;
        } else if (character.unicode() < 0x20) {
            escaped += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            escaped += character;
        }
    }
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool holdsBlock(int n_kind)
{
    switch (n_kind) {
    case RelationBodyGrammar::DefineAccessor:
    case RelationBodyGrammar::Try:
    case RelationBodyGrammar::Callback:
    case RelationBodyGrammar::Loop:
    case RelationBodyGrammar::NamedFunction:
    case RelationBodyGrammar::Recursion:
        return true;
    default:
        return false;
    }
}

// Values written around other values, or around a block.
bool isCompound(int n_kind)
{
    switch (n_kind) {
    case RelationBodyGrammar::ArrayValue:
    case RelationBodyGrammar::ObjectValue:
    case RelationBodyGrammar::ErrorValue:
    case RelationBodyGrammar::Wrapper:
    case RelationBodyGrammar::FunctionValue:
    case RelationBodyGrammar::TextOf:
    case RelationBodyGrammar::Concat:
    case RelationBodyGrammar::Member:
    case RelationBodyGrammar::Same:
    case RelationBodyGrammar::LibraryCall:
        return true;
    default:
        return false;
    }
}

QString slotName(int n_slot)
{
    return QLatin1Char('v') + QString::number(n_slot);
}

// Whether n_text holds script code: a function, the script's or one made by eval or new Function,
// or a getter of an object literal.
bool holdsScriptCode(const QString &n_text)
{
    return n_text.contains(QLatin1String("function"), Qt::CaseInsensitive)
        || n_text.contains(QLatin1String("get x()"));
}

// The statement that throws n_thrown at n_site.
QString thrownAt(RelationBodyGrammar::ThrowSite n_site, const QString &n_thrown)
{
    QString thrown;
    switch (n_site) {
    case RelationBodyGrammar::PlainThrow:
        thrown = QStringLiteral("throw %1;");
        break;
    case RelationBodyGrammar::ThrowOutOfForEach:
        thrown = QStringLiteral("[1].forEach(function () { throw %1; });");
        break;
    case RelationBodyGrammar::ThrowOutOfComparator:
        thrown = QStringLiteral("[2, 1].sort(function () { throw %1; });");
        break;
    case RelationBodyGrammar::ThrowOutOfMap:
        thrown = QStringLiteral("[1].map(function () { throw %1; });");
        break;
    case RelationBodyGrammar::ThrowOutOfValueOf:
    default:
        thrown = QStringLiteral("({ valueOf: function () { throw %1; } }) - 1;");
        break;
    }
    return thrown.arg(n_thrown);
}

} // namespace

QString RelationBodyGrammar::Body::inputName() const
{
    return isCondition() ? CONDITION_INPUT : RULE_INPUT;
}

QString RelationBodyGrammar::Body::outputName() const
{
    return isCondition() ? CONDITION_OUTPUT : RULE_OUTPUT;
}

QVector<RelationBodyGrammar::Body> RelationBodyGrammar::bodies(FuzzChoices &n_choices)
{
    const size_t start = n_choices.position();
    // All bodies of an input run on one engine.
    InputState input;
    QVector<Body> written = bodiesWith(n_choices, &input);
    // A getter of the line number a stack overflow's error inherits may be written after a loop
    // that runs once it is there (in a function, or in a later body): the same choices are
    // written again, every such loop with a statement in it.
    // So may a toString a valueOf of the third kind stands beside be written over, or deleted,
    // before it is read: the same choices are written again, every such valueOf left out. Either
    // way the choices are read alike, so both conditions hold again as they held.
    const bool quietLoops = input.lineNumberCode && input.quietLoop;
    const bool textHooks = input.textHooksChanged && input.changeableBesideValueOf;
    if (quietLoops || textHooks) {
        n_choices.rewind(start);
        input = InputState();
        input.quietLoopsTold = quietLoops;
        input.textHooksTold = textHooks;
        written = bodiesWith(n_choices, &input);
    }
    return written;
}

QVector<RelationBodyGrammar::Body> RelationBodyGrammar::bodiesWith(
    FuzzChoices &n_choices, InputState *n_input)
{
    QVector<Body> written;
    InputState &input = *n_input;
    const int count = n_choices.pick(MAX_BODIES) + 1;
    for (int i = 0; i < count; ++i) {
        const auto output = static_cast<Output>(n_choices.pick(OUTPUT_COUNT));
        const size_t start = n_choices.position();
        const InputState before = input;
        const bool tame = input.errorsNamedByErrors;
        RelationBodyGrammar grammar(n_choices, output, tame, &input);
        QString text = grammar.body();
        if (!tame
            && (grammar.longestBits() > MOST_TEXT_BITS || grammar.m_huge
                || grammar.m_errorsNamedByErrors || grammar.m_accumulates)) {
            // The same choices again, so that the bodies after this one stay as they were.
            n_choices.rewind(start);
            input = before;
            grammar = RelationBodyGrammar(n_choices, output, true, &input);
            text = grammar.body();
        }
        input.errorsNamedByErrors = input.errorsNamedByErrors || grammar.m_errorsNamedByErrors;
        if (grammar.m_sharedWrites) {
            // A text it wrote there, or whatever an object it made may hold, and any function it
            // made may give.
            const int made = qMax(grammar.m_containerBits, grammar.m_heldBits);
            input.leftTextBits = qMax(input.leftTextBits,
                grammar.m_sharesMadeText ? qMax(made, grammar.m_sharedTextBits)
                                         : grammar.m_sharedTextBits);
            input.leftMemberBits = qMax(input.leftMemberBits,
                grammar.m_sharesMadeMember ? qMax(made, grammar.m_sharedMemberBits)
                                           : grammar.m_sharedMemberBits);
            input.leftGivesBackState = grammar.m_givesBackState;
            input.leftJoinsState = grammar.m_joinsState;
            input.leftSlotWrites = grammar.m_slotWrites;
            input.leftIndexes = grammar.m_indexes;
            input.leftAppendingCode = grammar.m_appendingCode;
        }
        Body body;
        body.output = output;
        body.text = text;
        body.differenceByDesign = grammar.m_differenceByDesign;
        body.globalPrototype = grammar.m_globalPrototype;
        written.append(body);
    }
    return written;
}

RelationBodyGrammar::RelationBodyGrammar(
    FuzzChoices &n_choices, Output n_output, bool n_tame, InputState *n_input)
    : m_choices(&n_choices)
    , m_input(n_input)
    , m_output(n_output)
    , m_tame(n_tame)
    , m_containerBits(qMax(SHORT_TEXT_BITS, n_input->leftTextBits))
    , m_longestBits(SHORT_TEXT_BITS)
    , m_textBits(SHORT_TEXT_BITS)
    , m_heldBits(SHORT_TEXT_BITS)
    // An error inherits what the bodies before left on Error.prototype.
    , m_errorTextBits(qMax(SHORT_TEXT_BITS, n_input->leftTextBits))
    , m_givesBackState(n_input->leftGivesBackState)
    , m_joinsState(n_input->leftJoinsState)
    , m_slotWrites(n_input->leftSlotWrites)
    , m_indexes(n_input->leftIndexes)
    , m_appendingCode(n_input->leftAppendingCode)
{
    for (int i = 0; i < SLOT_COUNT; ++i) {
        m_slotBits[i] = FIRST_SLOT_BITS[i];
        // Code an earlier body left may put any value in a slot it writes.
        m_slotFound[i] = (m_slotWrites >> i & 1) != 0;
        m_slotPrimitive[i] = i == SLOT_COUNT - 1 && !m_slotFound[i];
    }
}

QString RelationBodyGrammar::body()
{
    QStringList statements;
    // What the body before left on the global object for the program's own reads and writes
    // alone, deleted before any statement of this one may meet it.
    if (!m_input->leftOnTheGlobalObject.isEmpty()) {
        statements.append(m_input->leftOnTheGlobalObject);
        m_input->leftOnTheGlobalObject.clear();
    }
    const int count = m_choices->pick(MAX_STATEMENTS) + 1;
    bool code = m_input->codeWritten;
    for (int i = 0; i < count && !m_ended; ++i) {
        m_codeBefore = code;
        statements.append(statement(Scope()));
        code = code || holdsScriptCode(statements.last());
    }
    m_input->codeWritten = code;
    if (m_overflows && m_catches) {
        // Until the body ends, the engine may then have no room for the program's replacements
        // of its built-in functions, which fail where the engine's own would not.
        byDesign(QStringLiteral("a stack overflow the body may catch"));
    }
    if (m_lineCode && m_sortsNumbersWithoutCalls) {
        // A watched engine, which alone runs that code, calls a comparator of the plain
        // difference written past the first line, and places NaN otherwise: the program sorts by
        // it without calls, as a bare engine does.
        byDesign(QStringLiteral("numbers sorted by the plain difference where a throw runs code"));
    }
    noteGuardedWrites();
    return PROLOGUE + statements.join(QLatin1Char('\n')) + ENDING;
}

QString RelationBodyGrammar::block(const Scope &n_scope)
{
    QStringList statements;
    const int count = m_choices->pick(MAX_BLOCK_STATEMENTS) + 1;
    for (int i = 0; i < count; ++i) {
        statements.append(statement(n_scope));
    }
    return statements.join(QLatin1Char(' '));
}

QString RelationBodyGrammar::statement(const Scope &n_scope)
{
    int kind = m_choices->pick(STATEMENT_COUNT);
    if (n_scope.depth >= MAX_BLOCK_DEPTH && holdsBlock(kind)) {
        kind = SetOutput;
    }
    Scope inner = n_scope;
    ++inner.depth;
    Scope repeated = inner;
    repeated.repeated = true;
    const QString depth = QString::number(n_scope.depth);

    switch (static_cast<Statement>(kind)) {
    case SetOutput: {
        const Written assigned = value(n_scope, 0);
        if (assigned.links) {
            linked(n_scope, assigned.bits);
        }
        m_longestBits = qMax(m_longestBits, assigned.bits);
        if (!writableBesideLiteralGetters(outputName(), n_scope)) {
            return QStringLiteral("void (") + assigned.text + QStringLiteral(");");
        }
        m_outputAssigned = true;
        return outputName() + QStringLiteral(" = ") + assigned.text + QLatin1Char(';');
    }
    case SetSlot: {
        const int name = slot();
        const Written assigned = value(n_scope, 0);
        if (assigned.links) {
            linked(n_scope, assigned.bits);
        }
        assign(name, assigned, n_scope);
        return slotName(name) + QStringLiteral(" = ") + assigned.text + QLatin1Char(';');
    }
    case Throw:
        return QStringLiteral("throw ") + value(n_scope, 0).text + QLatin1Char(';');
    case SetMember: {
        const QString where = target(n_scope);
        const bool shared = m_targetShared;
        MemberName name = XMember;
        const QString what = member(n_scope, &name);
        const Written assigned = value(n_scope, 0);
        m_targetShared = shared;
        noteTargetWrite(name, assigned);
        noteSetMember(name, assigned, n_scope);
        noteLineNumberCode(name, !assigned.primitive);
        // A computed name may be any name.
        if (name == ComputedMember && !m_guardedGetters.isEmpty()) {
            byDesign(QStringLiteral("an assignment to a getter without a setter"));
        }
        m_repeatedComputedWrite
            = m_repeatedComputedWrite || (name == ComputedMember && n_scope.repeated);
        const bool free = name == ComputedMember ? m_input->getterOnly.isEmpty()
                                                 : writable(keyName(name), n_scope);
        if (!free) {
            return QStringLiteral("void (") + assigned.text + QStringLiteral(");");
        }
        noteTextHookChange(name);
        return where + what + QStringLiteral(" = ")
            + convertedText(assigned, n_scope, name, m_targetShared) + QLatin1Char(';');
    }
    case DefineAccessor:
        return accessor(inner);
    case Try:
        return tried(inner);
    case Callback:
        return callback(inner);
    case Loop: {
        const QString count = option(LOOP_COUNTS);
        Scope looped = repeated;
        looped.runBits += bitsOf(count.toInt());
        return loopHead(n_scope, count) + block(looped) + QStringLiteral(" }");
    }
    case Double:
        return doubling(n_scope);
    case Nest:
        return nesting(n_scope);
    case Grow:
        return growing(n_scope);
    case SetLength: {
        const int name = slot();
        const QString length = option(LENGTHS);
        if (!writable(QStringLiteral("length"), n_scope)) {
            return QStringLiteral("void 0;");
        }
        if (length.toLongLong() >= HUGE_LENGTH) {
            m_huge = true;
        } else {
            // Its commas, and what its holes read.
            const int bits = withHoles(bitsOf(length.toLongLong()));
            noteSlotWrite(name, { QString(), true, false, bits });
            contain(bits);
        }
        return slotName(name) + QStringLiteral(".length = ") + length + QLatin1Char(';');
    }
    case Push: {
        const int name = slot();
        const Written pushed = value(n_scope, 0);
        noteSlotWrite(name, pushed);
        linked(n_scope, pushed.bits);
        return slotName(name) + QStringLiteral(".push(") + pushed.text + QStringLiteral(");");
    }
    case NamedFunction:
        return namedFunction(n_scope);
    case Call: {
        // The engine's error for a value that is no function holds the value's text.
        const QString name = processedSlot(slot());
        return name + QLatin1Char('(') + option(CALL_COUNTS) + QStringLiteral(");");
    }
    case Recursion: {
        Scope function = repeated;
        function.inFunction = true;
        const QString depthOfCalls = option(RECURSION_DEPTHS);
        function.runBits += bitsOf(depthOfCalls.toInt() + 1);
        m_overflows = m_overflows || depthOfCalls.toInt() >= DEEPEST_RECURSION;
        return QStringLiteral("(function r%1(n) { if (n > 0) { r%1(n - 1); } ").arg(depth)
            + block(function) + QStringLiteral(" })(") + depthOfCalls + QStringLiteral(");");
    }
    case Delete:
        return deletion(n_scope);
    case StallOnName:
        return stallOnName(n_scope);
    case GivePrototype:
        return globalPrototype(n_scope);
    case Stop:
        return stop();
    case ReachReplacement:
        return reachReplacement(n_scope);
    case SelfCallInHandler:
        return selfCallInHandler(n_scope);
    case CallWithArguments:
        return callWithArguments(n_scope);
    case WriteNewObject:
        return newObject(n_scope);
    case WorkAtAThrow:
        return workAtAThrow(n_scope);
    case WorkWhilePending:
        return workWhilePending(n_scope);
    case BuiltinCallingItself:
        return builtinCallingItself(n_scope);
    case ErrorNamedByItself:
        return errorNamedByItself(n_scope);
    case EngineGetterOnResult:
        return engineGetterOnResult(n_scope);
    case EngineSetterOnInput:
        return engineSetterOnInput(n_scope);
    case ThrowWithLine:
        return throwWithLine(n_scope);
    case JoinLong:
    default:
        return longJoin(n_scope);
    }
}

QString RelationBodyGrammar::stop()
{
    // A run stopped costs a whole bound, many times what a run of any other shape costs: the
    // loop is written for one choice of STOP_ODDS.
    if (m_choices->pick(STOP_ODDS) != 0) {
        return QStringLiteral("void 0;");
    }
    if (static_cast<StopForm>(m_choices->pick(STOP_FORM_COUNT)) == LoopWithoutEnd) {
        return loopWithoutEnd();
    }
    // Each level's handler loops in turn, the first of them where the stack has no room left.
    m_overflows = true;
    m_catches = true;
    return QStringLiteral("(function f() { try { f(); } catch (e) { %1 } })();")
        .arg(loopWithoutEnd());
}

QString RelationBodyGrammar::loopWithoutEnd()
{
    if (m_input->quietLoopsTold) {
        return QStringLiteral("for (var k = 0; ; ) { k = k; }");
    }
    m_input->quietLoop = true;
    return QStringLiteral("for (;;) {}");
}

void RelationBodyGrammar::noteLineNumberCode(MemberName n_name, bool n_code)
{
    if (n_name != LineNumberMember || !n_code) {
        return;
    }
    m_lineCode = true;
    if (m_targetShared) {
        m_input->lineNumberCode = true;
    }
}

QString RelationBodyGrammar::workAtAThrow(const Scope &n_scope)
{
    const auto way = static_cast<ThrowTimeWay>(m_choices->pick(THROW_TIME_WAY_COUNT));
    const auto site = static_cast<ThrowSite>(m_choices->pick(THROW_SITE_COUNT));
    const QString replaced = option(REPLACED_BUILTINS);
    const int name = slot();
    // The work runs at every throw that reads the line, on its this (the thrown object, or the
    // line's value), and gives a short text of its own, or what it caught.
    const bool catches = replaced.startsWith(QLatin1String("Function.prototype."));
    Scope function = n_scope;
    ++function.depth;
    function.repeated = true;
    function.inFunction = true;
    function.runBits = RUN_BITS;
    assign(name,
        { QString(), true, false, catches && !m_tame ? caughtBits() : SHORT_TEXT_BITS + 2 },
        function);
    const QString error = QStringLiteral("t") + QString::number(n_scope.depth);
    // The count has a name of its own: one a chain of errors named by errors holds (nD) would be
    // made a number at every throw, its text by the engine's recursion without a bound.
    const QString count = QStringLiteral("u") + QString::number(n_scope.depth);
    const QString work = QStringLiteral("%1 = (function () { %2 }).call(this);")
                             .arg(slotName(name), workOn(replaced, count));
    m_lineCode = true;
    QString line;
    switch (way) {
    case ErrorsOwnLineGetter:
        line = QStringLiteral("Object.defineProperty(%1, 'lineNumber', { get: function () { %2 "
                              "return 1; } });")
                   .arg(error, work);
        break;
    case ErrorPrototypeLineGetter:
        line = QStringLiteral(
            "Error.prototype.__defineGetter__('lineNumber', function () { %1 return 1; });")
                   .arg(work);
        break;
    case ObjectPrototypeLineGetter:
        line = QStringLiteral("Object.defineProperty(Object.prototype, 'lineNumber', { get: "
                              "function () { %1 return 1; }, configurable: true });")
                   .arg(work);
        break;
    case LineValueOf:
        line = QStringLiteral("%1.lineNumber = { valueOf: function () { %2 return 1; } };")
                   .arg(error, work);
        break;
    case LineToString:
    default:
        line = QStringLiteral("%1.lineNumber = { valueOf: function () { return {}; }, toString: "
                              "function () { %2 return '1'; } };")
                   .arg(error, work);
        break;
    }
    if (way == ErrorPrototypeLineGetter || way == ObjectPrototypeLineGetter) {
        // Left where every later throw of every body reads it, a stack overflow's among them.
        m_sharedWrites = true;
        m_input->lineNumberCode = true;
    }
    // What the work throws replaces the error, and is caught as it is.
    m_catches = true;
    return QStringLiteral("var %1 = new Error('t'), %2 = 0; %3 try { %4 } catch (e) { }")
        .arg(error, count, line, thrownAt(site, error));
}

QString RelationBodyGrammar::workWhilePending(const Scope &n_scope)
{
    const auto way = static_cast<PendingWay>(m_choices->pick(PENDING_WAY_COUNT));
    const auto call = static_cast<PendingCall>(m_choices->pick(PENDING_CALL_COUNT));
    const auto end = static_cast<PendingEnd>(m_choices->pick(PENDING_END_COUNT));
    // One past the replaced functions: the accessor guard's setter.
    const int replaced = m_choices->pick(REPLACED_BUILTINS.size() + 1);
    const bool guard = replaced == REPLACED_BUILTINS.size();
    const QString value = pendingValue();
    const int name = slot();
    const QString function = guard ? QStringLiteral("null") : REPLACED_BUILTINS.at(replaced);
    if (function == QLatin1String("Error.prototype.toString")) {
        // The text of errors joins the name and the message of its this, the global object among
        // them, each of which the input may have given a long text.
        noteText(joined(m_errorTextBits, m_errorTextBits));
    }
    // R called on the global object: the engine's own sort there reads the items an input left
    // on it, and on its prototypes, by their getters and texts, and writes them through its
    // setters, where the program's ends.
    const auto onTheGlobalObject = [&]() {
        if (function == QLatin1String("Array.prototype.sort") && m_indexes) {
            byDesign(QStringLiteral("a sort of the global object while a throw is pending"));
        }
    };
    // R at the name N of the holder H, which gives N by a getter of its own or, for the guard's
    // setter, of its prototype's.
    const auto placed = [&](const QString &n_holder, const QString &n_name) {
        if (guard) {
            return QStringLiteral("var P = {}; Object.defineProperty(P, %1, { get: function () { "
                                  "return 1; } }); %2.__proto__ = P;")
                .arg(n_name, n_holder);
        }
        if (call == ScriptSetterCallsR) {
            // j(w) calls R on the global object.
            onTheGlobalObject();
        }
        const QString setter = call == RIsTheSetter
            ? QStringLiteral("j")
            : QStringLiteral("function (w) { for (var k = 0; k < 3; k++) { j(w); } }");
        return QStringLiteral("%1.__defineGetter__(%2, function () { return 1; }); "
                              "%1.__defineSetter__(%2, %3);")
            .arg(n_holder, n_name, setter);
    };
    const QString throwing = QStringLiteral("function () { throw 'p'; }");
    QString work;
    switch (way) {
    case PushCallsSetters:
    case UnshiftCallsSetters:
    case SpliceCallsSetters: {
        static const char *const WRITES[]
            = { "push.call(o, 'x', v)", "unshift.call(o, 'x', v)", "splice.call(o, 0, 0, 'x', v)" };
        work = QStringLiteral("o = { length: 0 }; o.__defineSetter__('0', %1); %2 "
                              "Array.prototype.%3;")
                   .arg(throwing, placed(QStringLiteral("o"), QStringLiteral("'1'")),
                       QLatin1String(WRITES[way]));
        break;
    }
    case ReverseCallsSetters:
        work = QStringLiteral("o = { length: 2 }; o.__defineSetter__('0', %1); "
                              "o.__defineGetter__('0', function () { return v; }); %2 "
                              "Array.prototype.reverse.call(o);")
                   .arg(throwing, placed(QStringLiteral("o"), QStringLiteral("'1'")));
        break;
    case PopCallsTheLengthSetter:
    case ShiftCallsTheLengthSetter:
        work = QStringLiteral("o = {}; o.__defineGetter__('0', %1); %2 Array.prototype.%3.call(o);")
                   .arg(throwing, placed(QStringLiteral("o"), QStringLiteral("'length'")),
                       way == PopCallsTheLengthSetter ? QStringLiteral("pop")
                                                      : QStringLiteral("shift"));
        break;
    case ParseCallsASetter:
        work = QStringLiteral("JSON.parse('{\"a\": 1}', function (k, w) { if (k === 'a') { o = "
                              "this; delete this.a; %1 throw 'p'; } return w; });")
                   .arg(placed(QStringLiteral("this"), QStringLiteral("'a'")));
        break;
    case FinallyAfterALineGetterThrew: {
        // A finally block entered with a throw pending reads no name but its function's own:
        // there R is called on the global object, where __defineGetter__ defines its getter.
        QString called = guard ? QStringLiteral("e.p = w;")
                               : QStringLiteral("f(%1);").arg(PENDING_ARGUMENTS.at(replaced));
        if (call == ScriptSetterCallsR) {
            called = QStringLiteral("for (var k = 0; k < 3; k++) { %1 }").arg(called);
        }
        work = QStringLiteral("var E = new Error('m'); E.__defineGetter__('lineNumber', %1); %2"
                              "(function () { var w = v, e = o, f = j, d = { get: function () { "
                              "return 5; } }, ds = { k: d }; try { throw E; } finally { %3 } "
                              "})();")
                   .arg(throwing,
                       guard ? placed(QStringLiteral("o"), QStringLiteral("'p'")) + QLatin1Char(' ')
                             : QString(),
                       called);
        if (function == QLatin1String("Object.prototype.__defineGetter__")) {
            guardedGetter(QStringLiteral("pk"), QStringLiteral("this"), true);
        }
        onTheGlobalObject();
        break;
    }
    case IterationCallsTheCallback:
    default: {
        const QString &iteration = option(PENDING_ITERATIONS);
        QString callback = QStringLiteral("j");
        QString warmedUp;
        if (guard || call == ScriptSetterCallsR) {
            // The engine runs a function of the script's while the throw is pending up to its
            // call of R once two calls before ran it whole; those work on objects of their own.
            QString called = guard ? QStringLiteral("e.p = w;")
                                   : PENDING_CALLS.at(replaced) + QLatin1Char(';');
            if (call == ScriptSetterCallsR) {
                called = QStringLiteral("for (var k = 0; k < 3; k++) { %1 }").arg(called);
            }
            QString comparator = PENDING_COMPARATORS.first();
            if (function == QLatin1String("Array.prototype.sort")) {
                comparator = option(PENDING_COMPARATORS);
                m_sortsNumbersWithoutCalls
                    = m_sortsNumbersWithoutCalls || comparator == PENDING_COMPARATORS.first();
            }
            warmedUp = QStringLiteral("var w = [], e = {}, d = { get: function () { return 5; } }, "
                                      "ds = { k: d }, s = %1, f = function () { %2 }; f(); f(); w "
                                      "= v; e = o; ")
                           .arg(comparator, called);
            callback = QStringLiteral("f");
        } else if (iteration.startsWith(QLatin1String("reduce"))) {
            onTheGlobalObject();
        }
        work = QStringLiteral("o = { length: 1 }; o.__defineGetter__('0', %1); %2%3"
                              "Array.prototype.%4.call(o, %5, v);")
                   .arg(throwing,
                       guard ? placed(QStringLiteral("o"), QStringLiteral("'p'")) + QLatin1Char(' ')
                             : QString(),
                       warmedUp, iteration, callback);
        break;
    }
    }
    assign(name, { QString(), true, false, SHORT_TEXT_BITS + 4 }, n_scope);
    if (end == PendingCaught) {
        m_catches = true;
        work = QStringLiteral("try { %1 } catch (x) { c = 'caught ' + x; }").arg(work);
    }
    // What was caught, how many times the value's hooks ran, the names the object written and
    // the value hold, the value's first item, and whether the global object's pk has a getter.
    return QStringLiteral("%1 = (function () { var o = {}, n = 0, v = %2, j = %3, c = 'none'; %4 "
                          "return c + '|' + n + '|' + Object.getOwnPropertyNames(o).join() + '|' "
                          "+ (typeof v == 'object' ? Object.getOwnPropertyNames(v).join() + ' ' + "
                          "(typeof v[0] == 'number' ? v[0] : typeof v[0]) : '') + '|' + typeof "
                          "Object.prototype.__lookupGetter__.call(this, 'pk'); })();")
        .arg(slotName(name), value, function, work);
}

QString RelationBodyGrammar::builtinCallingItself(const Scope &n_scope)
{
    const QString replaced = option(REPLACED_BUILTINS);
    auto place = static_cast<BuiltinHookPlace>(m_choices->pick(BUILTIN_HOOK_PLACE_COUNT));
    const bool accessor
        = place == HookAsLegacyGetter || place == HookAsDefinedGetter || place == HookAsSetter;
    // The text of errors reads the name and the message where the others read the length and
    // the items.
    const bool errorText = replaced == QLatin1String("Error.prototype.toString");
    const QString first = errorText ? QStringLiteral("name") : QStringLiteral("0");
    const QString second = errorText ? QStringLiteral("message") : QStringLiteral("1");
    // The name R stands for: 'length' or '0' for an accessor, else the hook's.
    QString name;
    QString valueOf;
    if (accessor) {
        if (m_choices->pick(2) == 0) {
            name = errorText ? second : QStringLiteral("length");
        } else {
            name = first;
        }
    } else if (place == HookAsValueOf) {
        name = QStringLiteral("valueOf");
    } else {
        name = QStringLiteral("toString");
        if (place == HookAsToStringBesideValueOf) {
            // Read alike in every writing of the input, written or not.
            valueOf = option(THIRD_KIND_VALUE_OFS);
            const bool changeable = CHANGEABLE_TEXT_MAKERS.contains(replaced);
            m_input->changeableBesideValueOf = m_input->changeableBesideValueOf || changeable;
            if (!TEXT_MAKERS.contains(replaced) || (changeable && m_input->textHooksTold)) {
                place = HookAsToString;
                valueOf.clear();
            }
        }
    }
    auto holder = static_cast<BuiltinHookHolder>(m_choices->pick(BUILTIN_HOOK_HOLDER_COUNT));
    if (holder == HoldsItselfAsItsLength && place != HookAsValueOf) {
        // Its number would be made by the valueOf and toString it inherits, which an input may
        // have made give any number: a sort of o would then walk billions of items.
        holder = HoldsItself;
    }
    const auto read = static_cast<BuiltinHookRead>(m_choices->pick(BUILTIN_HOOK_READ_COUNT));
    const QString caller = read == ReadByCall ? option(REPLACED_BUILTINS) : QString();
    const int kept = slot();

    // The item o holds itself as, the other of the two where R stands for one.
    const QString self = name == first ? second : first;
    QStringList members;
    if (holder != HoldsItselfAsItsLength && name != QLatin1String("length")) {
        members.append(
            holder == HoldsNoItems ? QStringLiteral("length: 0") : QStringLiteral("length: 2"));
    }
    if (holder != HoldsNoItems) {
        for (const QString &item : { first, second }) {
            if (item != name && !(holder == HoldsItself && item == self)) {
                members.append(
                    item + (item == first ? QStringLiteral(": 'a'") : QStringLiteral(": 'b'")));
            }
        }
    }
    if (m_tame && name != QLatin1String("toString")) {
        // What o's text is made of, should it inherit a toString an input gave a long text.
        members.append(QStringLiteral("toString: function () { return 't'; }"));
    }

    // The names written to o, past its literal: a getter an input left on a prototype o inherits
    // may hold each.
    QStringList written;
    QString placed;
    switch (place) {
    case HookAsLegacyGetter:
        placed = QStringLiteral("o.__defineGetter__('%1', %2);").arg(name, replaced);
        break;
    case HookAsDefinedGetter:
        placed = QStringLiteral("Object.defineProperty(o, '%1', { get: %2 });").arg(name, replaced);
        break;
    case HookAsSetter:
        placed = QStringLiteral("o.__defineSetter__('%1', %2);").arg(name, replaced);
        break;
    case HookAsToStringBesideValueOf:
        written.append(name);
        written.append(QStringLiteral("valueOf"));
        placed = QStringLiteral("o.%1 = %2; o.valueOf = %3;").arg(name, replaced, valueOf);
        break;
    case HookAsToString:
    case HookAsValueOf:
    default:
        written.append(name);
        placed = QStringLiteral("o.%1 = %2;").arg(name, replaced);
        break;
    }
    QString held;
    if (holder == HoldsItself) {
        written.append(self);
        held = errorText ? QStringLiteral(" o.%1 = o;").arg(self)
                         : QStringLiteral(" o[%1] = o;").arg(self);
    } else if (holder == HoldsItselfAsItsLength) {
        written.append(QStringLiteral("length"));
        held = QStringLiteral(" o.length = o;");
    }

    QString reading;
    switch (read) {
    case ReadPlainly: {
        const QString member
            = name == QLatin1String("0") ? QStringLiteral("o[0]") : QStringLiteral("o.") + name;
        if (place == HookAsSetter) {
            written.append(name);
            reading = member + QStringLiteral(" = o;");
        } else if (accessor) {
            reading = member + QLatin1Char(';');
        } else {
            // Beside a valueOf, o + '' makes its number first.
            reading = name == QLatin1String("toString") ? QStringLiteral("o + '';")
                                                        : QStringLiteral("o - 1;");
        }
        break;
    }
    case ReadAsText:
        reading = QStringLiteral("String(o);");
        break;
    case ReadBySort:
        reading = QStringLiteral("Array.prototype.sort.call(o);");
        break;
    case ReadByJoin:
        reading = QStringLiteral("Array.prototype.join.call(o);");
        break;
    case ReadByCall:
    default:
        reading = QStringLiteral("%1.call(o, o, o);").arg(caller);
        break;
    }
    for (const QString &member : written) {
        if (!writable(member, n_scope)) {
            return QStringLiteral("void 0;");
        }
    }
    const QString sort = REPLACED_BUILTINS.first();
    const bool sorted = read == ReadBySort || replaced == sort || caller == sort;
    // Called on o without arguments, these give a value; the others raise an error, or sort o
    // again, reading 0 again.
    static const QStringList GIVING = { QStringLiteral("Array.prototype.join"),
        QStringLiteral("Object.prototype.__defineGetter__"),
        QStringLiteral("Object.prototype.__lookupSetter__") };
    if (sorted && name == QLatin1String("0") && place != HookAsSetter
        && GIVING.contains(replaced)) {
        // The sort writes the items it swaps: o's 0 holds a getter without a setter, which the
        // program keeps where a bare engine writes over it (the accessor guard).
        byDesign(QStringLiteral("an assignment to a getter without a setter"));
    }
    // The texts the engine makes of o: a join of two items ('a', 'b', o, or what R gives), each
    // as long as an object's text, o's own 't' in a tame body.
    noteText(m_tame ? SHORT_TEXT_BITS : joined(objectBits(), objectBits()));
    // The RangeError caught is the program's, which leaves the stack as it found it; a stack
    // overflow is caught only where code that runs elsewhere runs the statement on a full stack.
    m_catches = m_catches || n_scope.inFunction;
    assign(kept,
        { QString(), true, false, m_tame ? SHORT_TEXT_BITS : caughtBits(), true, false, true },
        n_scope);
    const QString literal = members.isEmpty()
        ? QStringLiteral("{}")
        : QStringLiteral("{ %1 }").arg(members.join(QStringLiteral(", ")));
    return QStringLiteral("%1 = (function () { try { var o = %2; %3%4 %5 return 'none'; } catch "
                          "(x) { return %6; } })();")
        .arg(slotName(kept), literal, placed, held, reading, caughtText(QStringLiteral("x")));
}

QString RelationBodyGrammar::errorNamedByItself(const Scope &n_scope)
{
    const QString error = selfNamedError(true);
    const auto read = static_cast<ErrorTextRead>(m_choices->pick(ERROR_TEXT_READ_COUNT));
    const int kept = slot();
    QString reading;
    switch (read) {
    case ErrorToString:
        reading = QStringLiteral("String(e);");
        break;
    case ErrorPlusText:
        reading = QStringLiteral("e + '';");
        break;
    case ErrorCaughtPlusText:
        reading = QStringLiteral("try { throw e; } catch (y) { 'x' + y; }");
        break;
    case ErrorJoined:
        reading = QStringLiteral("[e].join();");
        break;
    case ErrorByItsText:
        reading = QStringLiteral("Error.prototype.toString.call(e);");
        break;
    case ErrorMinusOne:
    default:
        reading = QStringLiteral("e - 1;");
        break;
    }
    if (m_tame) {
        // The text of errors may be one the input gave Error.prototype, of any length.
        reading = QStringLiteral("void e;");
    } else {
        // Made through a toString the input gave Error.prototype, or a valueOf of Object.prototype
        // (where it took the text of errors away), e's text joins its name and message, each as
        // long as an object's text.
        noteText(joined(objectBits(), objectBits()));
    }
    // The RangeError caught is the program's, as BuiltinCallingItself's is.
    m_catches = m_catches || n_scope.inFunction;
    assign(kept,
        { QString(), true, false, m_tame ? SHORT_TEXT_BITS : caughtBits(), true, false, true },
        n_scope);
    return QStringLiteral("%1 = (function () { try { var e = %2; %3 return 'none'; } catch (x) { "
                          "return %4; } })();")
        .arg(slotName(kept), error, reading, caughtText(QStringLiteral("x")));
}

QString RelationBodyGrammar::selfNamedError(bool n_anyGetter)
{
    const QString kind = option(ERROR_KINDS);
    const auto naming = static_cast<SelfNaming>(m_choices->pick(SELF_NAMING_COUNT));
    QString named;
    switch (naming) {
    case NamedByItself:
        named = QStringLiteral("e.name = e;");
        break;
    case DescribedByItself:
        named = QStringLiteral("e.message = e;");
        break;
    case NameGetterGivingItsThis:
    case MessageGetterGivingItsThis: {
        const QString &getter = SELF_GIVING_GETTERS.at(
            m_choices->pick(SELF_GIVING_GETTERS.size() - (n_anyGetter ? 0 : 1)));
        named = QStringLiteral("Object.defineProperty(e, '%1', { get: %2, set: function (w) { }, "
                               "configurable: true });")
                    .arg(naming == NameGetterGivingItsThis ? QStringLiteral("name")
                                                           : QStringLiteral("message"),
                        getter);
        break;
    }
    case ErrorTextOnAPlainObject:
    default:
        return QStringLiteral("(function () { var e = { toString: Error.prototype.toString, "
                              "message: 'm' }; e.name = e; return e; })()");
    }
    return QStringLiteral("(function () { var e = new %1('m'); %2 return e; })()").arg(kind, named);
}

bool RelationBodyGrammar::writtenLast(const Scope &n_scope) const
{
    return n_scope.depth == 0 && !n_scope.repeated && !n_scope.inFunction && !m_codeBefore;
}

QString RelationBodyGrammar::engineGetterOnResult(const Scope &n_scope)
{
    const auto holder = static_cast<ResultHolder>(m_choices->pick(RESULT_HOLDER_COUNT));
    const auto way = static_cast<EngineGetterWay>(m_choices->pick(ENGINE_GETTER_WAY_COUNT));
    const QString &name = option(READ_NAMES);
    const QString &function = option(ENGINE_READERS);
    const QString named = quoted(name);
    const QString out = outputName();
    const auto defined = [&](const QString &n_holder) {
        return way == EngineGetterByDefineGetter
            ? QStringLiteral("%1.__defineGetter__(%2, %3);").arg(n_holder, named, function)
            : QStringLiteral("Object.defineProperty(%1, %2, { get: %3, configurable: true });")
                  .arg(n_holder, named, function);
    };
    // Before any script code, and ending the body: the program's reads of the result after the
    // run alone meet the getter, and the reset after it leaves the output null. Defining a
    // property again assigns it.
    const bool last = writtenLast(n_scope);
    if (holder == ResultGlobal) {
        if (!last || !writable(name, n_scope) || !writable(out, n_scope)) {
            return QStringLiteral("void 0;");
        }
        m_ended = true;
        globalObject();
        m_input->leftOnTheGlobalObject = QStringLiteral("delete this[%1];").arg(named);
        return defined(QStringLiteral("this"))
            + QStringLiteral(" this.__defineGetter__(%1, {}.valueOf);").arg(quoted(out));
    }
    static const char *const HOLDERS[]
        = { "{}", "{ length: 1, 0: 'z' }", "{ length: 2, 0: 'y', 1: 'z' }", "new Error('m')" };
    if (!writableBesideLiteralGetters(out, n_scope)) {
        return QStringLiteral("void 0;");
    }
    m_outputAssigned = true;
    const QString assigned = QStringLiteral("%1 = %2;").arg(out, QLatin1String(HOLDERS[holder]));
    if (!last || !writable(name, n_scope)) {
        return assigned;
    }
    m_ended = true;
    // The program refuses the result where the function would read there the name it stands
    // for, whether or not it would call itself without end: a bare engine may run it and live.
    const bool makesText = ENGINE_TEXT_MAKERS.contains(function);
    const bool read = makesText
        ? name == QLatin1String("toString") || name == QLatin1String("valueOf")
        : name == QLatin1String("length") || name == QLatin1String("0");
    if (read) {
        byDesign(QStringLiteral("a result refused for a getter of the engine's that reads it"));
    }
    return assigned + QLatin1Char(' ') + defined(out);
}

QString RelationBodyGrammar::engineSetterOnInput(const Scope &n_scope)
{
    const QString &length = option(GLOBAL_LENGTHS);
    const QString &item = option(ITEM_GETTERS);
    const QString &setter = option(INPUT_SETTERS);
    static const MemberName INPUTS[] = { InputMember, OtherInputMember, HealthyInputMember };
    const QString input = keyName(INPUTS[m_choices->pick(3)]);
    // Defining a property again assigns it.
    if (!writtenLast(n_scope) || !writable(QStringLiteral("length"), n_scope)
        || !writable(QStringLiteral("0"), n_scope) || !writable(input, n_scope)) {
        return QStringLiteral("void 0;");
    }
    m_ended = true;
    m_input->leftOnTheGlobalObject = QStringLiteral("delete this[0]; delete this.length;");
    return QStringLiteral(
        "this.length = %1; this.__defineGetter__(0, %2); this.__defineSetter__(%3, %4);")
        .arg(length, item, quoted(input), setter);
}

QString RelationBodyGrammar::throwWithLine(const Scope &n_scope)
{
    const auto holder = static_cast<ThrownHolder>(m_choices->pick(THROWN_HOLDER_COUNT));
    const QString kind = holder == ThrownError ? option(ERROR_KINDS) : QString();
    const auto form = static_cast<LineForm>(m_choices->pick(LINE_FORM_COUNT));
    const auto place = static_cast<LinePlace>(m_choices->pick(LINE_PLACE_COUNT));
    const auto site = static_cast<ThrowSite>(m_choices->pick(THROW_SITE_COUNT));
    const auto end = static_cast<LineEnd>(m_choices->pick(LINE_END_COUNT));
    const bool engineText = m_choices->pick(THROWN_TEXT_COUNT) == ThrownTextOfTheEngine;
    const QString textMaker = engineText ? option(ENGINE_TEXT_MAKERS) : QString();
    const int kept = end == LineCaughtKept ? slot() : 0;
    bool accessor = false;
    const QString line = lineNumberValue(form, &accessor);

    const QString thrown = QStringLiteral("l") + QString::number(n_scope.depth);
    const bool shared = place != LineOnTheThrownValue;
    const bool inLiteral = !shared && !accessor && holder == ThrownObject;
    const QString lineName = QStringLiteral("lineNumber");
    // Defining a property again assigns it.
    if (!inLiteral && !writable(lineName, n_scope)) {
        return QStringLiteral("void 0;");
    }
    const bool code = form != LineAsNumber;
    m_targetShared = shared;
    noteTargetWrite(LineNumberMember, { QString(), !code, false, SHORT_TEXT_BITS });
    noteLineNumberCode(LineNumberMember, code);
    if (inLiteral) {
        m_newObjectMembers.insert(lineName);
    }
    QString where = thrown;
    if (place == LineOnObjectPrototype) {
        where = QStringLiteral("Object.prototype");
    } else if (place == LineOnErrorPrototype) {
        where = QStringLiteral("Error.prototype");
    }
    QString placed;
    if (accessor) {
        placed = QStringLiteral("Object.defineProperty(%1, 'lineNumber', %2);").arg(where, line);
    } else if (!inLiteral) {
        placed = QStringLiteral("%1.lineNumber = %2;").arg(where, line);
    }
    // Uncaught at the top of a body where no script code was written before, only the program's
    // text of the run's error meets the thrown value's toString.
    const bool hooked = engineText && end == LineUncaught && writtenLast(n_scope)
        && (holder == ThrownObject || writable(QStringLiteral("toString"), n_scope));
    QStringList members = { QStringLiteral("message: 'm'") };
    if (inLiteral) {
        members.append(QStringLiteral("lineNumber: ") + line);
    }
    QString hook;
    if (hooked && holder == ThrownObject) {
        members.append(QStringLiteral("toString: ") + textMaker);
    } else if (hooked) {
        hook = QStringLiteral(" %1.toString = %2;").arg(thrown, textMaker);
    }
    const QString value = holder == ThrownObject
        ? QStringLiteral("{ %1 }").arg(members.join(QStringLiteral(", ")))
        : QStringLiteral("new %1('m')").arg(kind);
    const QString declared = QStringLiteral("var %1 = %2;").arg(thrown, value);
    // A prototype's line is placed before the value is made, the value's own after.
    QStringList made = { declared };
    if (shared) {
        made.prepend(placed);
    } else if (!placed.isEmpty()) {
        made.append(placed);
    }
    const QString text = made.join(QLatin1Char(' ')) + hook + QLatin1Char(' ');
    const QString throwing = thrownAt(site, thrown);
    switch (end) {
    case LineUncaught:
        return text + throwing;
    case LineCaughtEmpty:
        m_catches = true;
        return text + QStringLiteral("try { %1 } catch (e) { }").arg(throwing);
    case LineCaughtKept:
    default: {
        m_catches = true;
        // The line as the engine left it: the thrown value's own, or one it inherits, which the
        // input may have given any text; in a tame body its kind alone.
        assign(kept, { QString(), true, false, m_tame ? SHORT_TEXT_BITS : foundBits(), true },
            n_scope);
        const QString keptLine = m_tame ? QStringLiteral("typeof e.lineNumber")
                                        : QStringLiteral("String(e.lineNumber)");
        return text
            + QStringLiteral("try { %1 } catch (e) { %2 = %3; }")
                  .arg(throwing, slotName(kept), keptLine);
    }
    }
}

QString RelationBodyGrammar::lineNumberValue(LineForm n_form, bool *n_accessor)
{
    switch (n_form) {
    case LineAsNumber:
        return QStringLiteral("7");
    case LineGetter:
        *n_accessor = true;
        return QStringLiteral("{ get: function () { return 2; }, set: function (w) { }, "
                              "configurable: true }");
    case LineValueOfOfTheScript:
        return QStringLiteral("{ valueOf: function () { return 3; } }");
    case LineToStringOfTheScript:
        return QStringLiteral(
            "{ valueOf: function () { return {}; }, toString: function () { return '4'; } }");
    case LineValueOfOfTheProgram:
    case LineToStringOfTheProgram:
    default: {
        const QString &replaced = option(TEXT_MAKERS);
        // What the function reads is the object's own, where the input may have put anything on
        // Object.prototype: the text of errors reads a name and a message, the others a length.
        const QString own = replaced == QLatin1String("Error.prototype.toString")
            ? QStringLiteral("name: 'L', message: ''")
            : QStringLiteral("length: 0");
        return QStringLiteral("{ %1, %2: %3 }")
            .arg(own,
                n_form == LineValueOfOfTheProgram ? QStringLiteral("valueOf")
                                                  : QStringLiteral("toString"),
                replaced);
    }
    }
}

void RelationBodyGrammar::noteTextHookChange(MemberName n_name)
{
    if (n_name == ToStringMember || n_name == ComputedMember) {
        m_input->textHooksChanged = true;
    }
}

QString RelationBodyGrammar::pendingValue()
{
    const QString &text = option(PENDING_VALUES);
    Written given { text, text.startsWith(QLatin1Char('\'')), false, SHORT_TEXT_BITS };
    if (!given.primitive) {
        // An object's text, and its items', is made of what the body finds when R makes it; the
        // holes of [, 1] read the indexes every array inherits.
        given.bits = qMax(objectBits(),
            text.startsWith(QLatin1String("[,")) ? withHoles(SHORT_TEXT_BITS) : SHORT_TEXT_BITS);
    }
    // R may make its text (a join, a sort by texts, a separator).
    noteText(given.bits);
    return processed(given);
}

QString RelationBodyGrammar::workOn(const QString &n_replaced, const QString &n_count)
{
    // Each gives a short text that tells the function's answer. Those that define a getter
    // without a setter define a name of their own at every run, counted in n_count, and write
    // it twice, which a bare engine answers otherwise, by design, where it does not end (the
    // accessor guard).
    if (n_replaced == QLatin1String("Array.prototype.sort")) {
        return QStringLiteral("var o = { length: 3, 0: 'c', 1: 'a', 2: 'b' }; "
                              "Array.prototype.sort.call(o); return o[0] + o[1] + o[2] + [2, 10, "
                              "1].sort(function (p, q) { return p - q; });");
    }
    if (n_replaced == QLatin1String("Array.prototype.join")) {
        return QStringLiteral("return [1, [2, 3], 'x'].join('-') + "
                              "Array.prototype.join.call({ length: 2, 0: 'x', 1: 'y' }, '~');");
    }
    if (n_replaced == QLatin1String("Array.prototype.toString")) {
        return QStringLiteral("return [1, { toString: function () { return 'o'; } }].toString();");
    }
    if (n_replaced == QLatin1String("Array.prototype.toLocaleString")) {
        return QStringLiteral("return [1, 'x', { toLocaleString: function () { return 'o'; } "
                              "}].toLocaleString();");
    }
    if (n_replaced == QLatin1String("Object.getOwnPropertyDescriptor")) {
        return QStringLiteral("var o = {}; Object.defineProperty(o, 'x', { get: function () { "
                              "return 8; } }); var d = Object.getOwnPropertyDescriptor(o, 'x'); "
                              "return String(d.set) + d.get() + d.configurable;");
    }
    if (n_replaced == QLatin1String("Object.prototype.__lookupSetter__")) {
        return QStringLiteral("var o = {}; Object.defineProperty(o, 'x', { get: function () { "
                              "return 8; } }); o.__defineSetter__('y', function (w) { }); return "
                              "typeof o.__lookupSetter__('x') + typeof o.__lookupSetter__('y');");
    }
    if (n_replaced == QLatin1String("Error.prototype.toString")) {
        return QStringLiteral("var e = new TypeError('w'); e.name = 'N'; return "
                              "Error.prototype.toString.call(e) + '|' + "
                              "Error.prototype.toString.call({ name: 'P', message: 7 }) + '|' + "
                              "Error.prototype.toString.call({});");
    }
    if (n_replaced.startsWith(QLatin1String("Function.prototype."))) {
        // Called with an argument on what is no object: undefined, which the program refuses as
        // no signal where the engine's own ends the process, or a text, which the engine's own
        // refuses so too.
        const QString self = n_replaced.endsWith(QLatin1String("disconnect"))
            ? QStringLiteral("'s'")
            : QStringLiteral("undefined");
        return QStringLiteral("try { %1.call(%2, 1); return 'none'; } catch (x) { return %3; }")
            .arg(n_replaced, self, caughtText(QStringLiteral("x")));
    }
    byDesign(QStringLiteral("an assignment to a getter without a setter"));
    if (n_replaced == QLatin1String("Object.defineProperty")) {
        return QStringLiteral("var k = 'q' + (++%1), r = Object.defineProperty(this, k, { get: "
                              "function () { return 5; } }); this[k] = 1; this[k] = 2; return "
                              "String(r === this) + this[k];")
            .arg(n_count);
    }
    if (n_replaced == QLatin1String("Object.defineProperties")) {
        return QStringLiteral("var k = 'q' + (++%1), d = {}; d[k] = { get: function () { return "
                              "6; } }; var r = Object.defineProperties(this, d); this[k] = 1; "
                              "this[k] = 2; return String(r === this) + this[k];")
            .arg(n_count);
    }
    if (n_replaced == QLatin1String("Object.create")) {
        return QStringLiteral("var c = Object.create(this, { qc: { get: function () { return 7; } "
                              "} }); c.qc = 1; c.qc = 2; return String(Object.getPrototypeOf(c) "
                              "=== this) + c.qc;");
    }
    return QStringLiteral("var k = 'q' + (++%1); this.__defineGetter__(k, function () { return "
                          "9; }); this[k] = 1; this[k] = 2; return String(this[k]);")
        .arg(n_count);
}

QString RelationBodyGrammar::caughtText(const QString &n_caught) const
{
    if (m_tame) {
        return QStringLiteral("(%1 instanceof RangeError ? 'RangeError' : %1 instanceof TypeError "
                              "? 'TypeError' : %1 instanceof Error ? 'Error' : typeof %1)")
            .arg(n_caught);
    }
    return QStringLiteral("String(%1)").arg(n_caught);
}

int RelationBodyGrammar::caughtBits() const
{
    // The engine's own messages are under 2^7 characters.
    const int message = qMax(SHORT_TEXT_BITS + 3, objectBits());
    return qMax(objectBits(), joined(m_errorTextBits, message));
}

QString RelationBodyGrammar::reachReplacement(const Scope &n_scope)
{
    const int form = m_choices->pick(REPLACEMENT_FORM_COUNT);
    const QString replaced = option(REPLACED_BUILTINS);
    switch (static_cast<ReplacementForm>(form)) {
    case ReplacementNames: {
        const int name = slot();
        assign(name, { QString(), true, false, SHORT_TEXT_BITS + 2 }, n_scope);
        return QStringLiteral("%1 = Object.getOwnPropertyNames(%2).join() + typeof %2.prototype;")
            .arg(slotName(name), replaced);
    }
    case ReplacementData:
        return QStringLiteral("%1.__qt_data__.original(v0, 'x', {});").arg(replaced);
    case ReplacementConstructed:
    default: {
        // The engine names the expression called in its error, the program the function.
        byDesign(QStringLiteral("new on a replaced built-in"));
        const int name = slot();
        assign(name, { QString(), false, false, SHORT_TEXT_BITS }, n_scope);
        return QStringLiteral("%1 = new %2(v0, 'x', {});").arg(slotName(name), replaced);
    }
    }
}

QString RelationBodyGrammar::deletion(const Scope &n_scope)
{
    switch (static_cast<DeleteForm>(m_choices->pick(DELETE_FORM_COUNT))) {
    case DeleteOutput:
        return QStringLiteral("delete ") + outputName() + QLatin1Char(';');
    case DeleteMember: {
        const QString where = target(n_scope);
        MemberName name = XMember;
        const QString deleted = member(n_scope, &name);
        noteTextHookChange(name);
        return QStringLiteral("delete ") + where + deleted + QLatin1Char(';');
    }
    case DeleteReplacement:
    default:
        return replacementDeleted(n_scope);
    }
}

QString RelationBodyGrammar::replacementDeleted(const Scope &n_scope)
{
    // The program's functions of Array.prototype stay whatever a body deletes, and its joins and
    // sorts stay guarded after it; those of Object, Object.prototype, Function.prototype and
    // Error.prototype go for good, as the engine's own do: an error's text is then
    // Object.prototype's.
    const auto way = static_cast<DeleteWay>(m_choices->pick(DELETE_WAY_COUNT));
    const QString replaced = option(REPLACED_BUILTINS);
    if (replaced == QLatin1String("Error.prototype.toString")) {
        m_input->textHooksChanged = true;
    }
    const int dot = replaced.lastIndexOf(QLatin1Char('.'));
    const QString holder = replaced.left(dot);
    const QString name = replaced.mid(dot + 1);
    const int answer = slot();
    assign(answer, { QString(), true, false, SHORT_TEXT_BITS }, n_scope);
    // The holder reached without its name: the prototype of an array, a function, an error or
    // an object, or the object's constructor.
    const auto reached = [&](const QString &n_array, const QString &n_function,
                             const QString &n_error, const QString &n_object) {
        if (holder == QLatin1String("Array.prototype")) {
            return n_array;
        }
        if (holder == QLatin1String("Function.prototype")) {
            return n_function;
        }
        if (holder == QLatin1String("Error.prototype")) {
            return n_error;
        }
        return holder == QLatin1String("Object.prototype")
            ? n_object
            : n_object + QStringLiteral(".constructor");
    };
    QString deleted;
    switch (way) {
    case DeletePlainly:
        deleted = QStringLiteral("delete %1.%2").arg(holder, name);
        break;
    case DeleteByEval:
        deleted = QStringLiteral("eval('delete %1.%2')").arg(holder, name);
        break;
    case DeleteByNewFunction:
        deleted = QStringLiteral("new Function('return delete %1.%2;')()").arg(holder, name);
        break;
    case DeleteByComputedName: {
        const int half = name.size() / 2;
        deleted
            = QStringLiteral("delete %1['%2' + '%3']").arg(holder, name.left(half), name.mid(half));
        break;
    }
    case DeleteThroughGetPrototypeOf:
        deleted = QStringLiteral("delete %1.%2")
                      .arg(reached(QStringLiteral("Object.getPrototypeOf([])"),
                               QStringLiteral("Object.getPrototypeOf(function () {})"),
                               QStringLiteral("Object.getPrototypeOf(new Error())"),
                               QStringLiteral("Object.getPrototypeOf({})")),
                          name);
        break;
    case DeleteThroughProto:
        deleted = QStringLiteral("delete %1.%2")
                      .arg(reached(QStringLiteral("[].__proto__"),
                               QStringLiteral("(function () {}).__proto__"),
                               QStringLiteral("(new Error()).__proto__"),
                               QStringLiteral("({}).__proto__")),
                          name);
        break;
    case DeleteInWith:
    default:
        deleted = QStringLiteral("(function () { with (%1) { return delete %2; } })()")
                      .arg(holder, name);
        break;
    }
    return slotName(answer) + QStringLiteral(" = ") + deleted + QLatin1Char(';');
}

QString RelationBodyGrammar::newObject(const Scope &n_scope)
{
    const int form = m_choices->pick(NEW_OBJECT_FORM_COUNT);
    const int name = slot();
    // On purpose a name the body gave a getter without a setter, where it gave one, else any
    // member's name.
    QString written;
    if (!m_guardedGetters.isEmpty() && m_choices->pick(2) == 0) {
        written = m_guardedGetters.keys().at(m_choices->pick(m_guardedGetters.size()));
    } else {
        written = keyName(static_cast<MemberName>(m_choices->pick(ComputedMember)));
    }
    const QString named = quoted(written);
    m_newObjectMembers.insert(written);
    const QString inherited = form == AssignedMember ? target(n_scope) : QString();
    const Written assigned = form == EvalLiteralMember
        ? Written { option(NUMBERS), true, false, SHORT_TEXT_BITS }
        : value(n_scope, 0);
    if (!writableBesideLiteralGetters(written, n_scope)) {
        return QStringLiteral("void (") + assigned.text + QStringLiteral(");");
    }
    // An object named or described by an error is written as an error is, and a value the
    // engine converts where it is stored or thrown (a length, a line number) as it is converted.
    MemberName member = XMember;
    for (const MemberName named : { NameMember, MessageMember, LengthMember, LineNumberMember }) {
        if (written == keyName(named)) {
            member = named;
        }
    }
    noteSetMember(member, assigned, n_scope);
    const QString slotText = slotName(name);
    const QString value = convertedText(assigned, n_scope, member, false);
    switch (static_cast<NewObjectForm>(form)) {
    case LiteralMember:
        assign(name, { QString(), false, !assigned.primitive, SHORT_TEXT_BITS }, n_scope);
        return QStringLiteral("%1 = { %2: %3 };").arg(slotText, named, value);
    case AssignedMember:
        // The object's text is its prototype's.
        assign(name, { QString(), false, !assigned.primitive, longestBits() }, n_scope);
        return QStringLiteral("%1 = Object.create(%2); %1[%3] = %4;")
            .arg(slotText, inherited, named, value);
    case ConstructorMember:
        assign(name, { QString(), false, !assigned.primitive, SHORT_TEXT_BITS }, n_scope);
        return QStringLiteral("%1 = new (function (w) { this[%2] = w; })(%3);")
            .arg(slotText, named, value);
    case EvalLiteralMember:
    default:
        assign(name, { QString(), false, false, SHORT_TEXT_BITS }, n_scope);
        return QStringLiteral("%1 = eval(%2);")
            .arg(slotText, quoted(QStringLiteral("({ %1: %2 })").arg(named, assigned.text)));
    }
}

QString RelationBodyGrammar::accessor(const Scope &n_inner)
{
    Scope function = n_inner;
    function.repeated = true;
    function.inFunction = true;
    function.runBits = RUN_BITS;
    const int form = m_choices->pick(ACCESSOR_FORM_COUNT);
    const QString where = target(n_inner);
    const bool shared = m_targetShared;
    const auto name = static_cast<MemberName>(m_choices->pick(ComputedMember));
    const QString named = key(name);
    // Defining a property again assigns it.
    const bool free = writable(keyName(name), n_inner);
    QString defined;
    switch (static_cast<AccessorForm>(form)) {
    case GetterOnly:
        defined = QStringLiteral("Object.defineProperty(%1, %2, { get: %3 });")
                      .arg(where, named, getter(function, named, name, shared));
        break;
    case ConfigurableGetter:
        defined = QStringLiteral("Object.defineProperty(%1, %2, { get: %3, configurable: true });")
                      .arg(where, named, getter(function, named, name, shared));
        break;
    case GetterAndSetter: {
        const QString get = getter(function, named, name, shared);
        defined = QStringLiteral(
            "Object.defineProperty(%1, %2, { get: %3, set: %4, configurable: true });")
                      .arg(where, named, get, setter(function, named));
        break;
    }
    case SetterOnly:
        defined = QStringLiteral("Object.defineProperty(%1, %2, { set: %3, configurable: true });")
                      .arg(where, named, setter(function, named));
        break;
    case LegacyGetter:
        defined = QStringLiteral("%1.__defineGetter__(%2, %3);")
                      .arg(where, named, getter(function, named, name, shared));
        break;
    case LegacySetter:
        defined = QStringLiteral("%1.__defineSetter__(%2, %3);")
                      .arg(where, named, setter(function, named));
        break;
    case RefusedPartWay:
    default: {
        // Its own name, which no other statement defines: the second definition is refused.
        const QString refused = QStringLiteral("'r") + QString::number(n_inner.depth) + "'";
        defined = QStringLiteral("Object.defineProperty(%1, %2, { value: 1 }); try { "
                                 "Object.defineProperties(%1, { %3: { get: %4 }, %2: { value: "
                                 "2 } }); } catch (e) {}")
                      .arg(where, refused, named, getter(function, named, name, shared));
        break;
    }
    }
    if (!free) {
        return QStringLiteral("void 0;");
    }
    noteTextHookChange(name);
    m_targetShared = shared;
    // Functions the body made.
    noteTargetWrite(name, { QString(), false, false, 0 });
    noteLineNumberCode(name, form != SetterOnly && form != LegacySetter);
    if (form == RefusedPartWay) {
        // The name is a member of the descriptors' literal.
        m_newObjectMembers.insert(keyName(name));
    }
    if (form == GetterOnly || form == ConfigurableGetter || form == LegacyGetter
        || form == RefusedPartWay) {
        // The program gives such an accessor a setter (ScriptAccessorGuard); a bare engine
        // corrupts it at the first assignment to its holder and crashes at the second.
        guardedGetter(keyName(name), where, form == LegacyGetter);
    }
    return defined;
}

QString RelationBodyGrammar::stallOnName(const Scope &n_scope)
{
    const int form = m_choices->pick(STALL_FORM_COUNT);
    const bool global = m_choices->pick(2) == 0;
    const int relationNames = HealthyOutputMember - InputMember + 1;
    const int chosen = m_choices->pick(relationNames + PROGRAM_NAMES.size());
    const QString where = global ? QStringLiteral("this") : QStringLiteral("Object.prototype");
    const QString name = chosen < relationNames
        ? keyName(static_cast<MemberName>(InputMember + chosen))
        : PROGRAM_NAMES.at(chosen - relationNames);
    const QString named = quoted(name);
    const QString stall = backtracking(BACKTRACK_COUNTS.last());
    // Accessors of short values on an object every body reaches.
    m_sharedWrites = true;
    // Defining a property again assigns it.
    if (!writable(name, n_scope)) {
        return QStringLiteral("void 0;");
    }
    switch (static_cast<StallForm>(form)) {
    case SetterStallsOnNull:
        return QStringLiteral("%1.__defineSetter__(%2, function (w) { if (w === null) { %3; } });")
            .arg(where, named, stall);
    case SetterStallsLater:
        // The names are set to null at the start of every run: the first run after this one
        // passes, the next stalls.
        return QStringLiteral("var s%1 = 0; %2.__defineGetter__(%3, function () { return 1; }); "
                              "%2.__defineSetter__(%3, function (w) { if (w === null && ++s%1 > "
                              "1) { %4; } });")
            .arg(QString::number(n_scope.depth), where, named, stall);
    case AccessorsStall:
        return QStringLiteral("Object.defineProperty(%1, %2, { get: function () { return %3; }, "
                              "set: function (w) { %3; }, configurable: true });")
            .arg(where, named, stall);
    case GetterStalls:
        guardedGetter(name, where, true);
        return QStringLiteral("%1.__defineGetter__(%2, function () { return %3; });")
            .arg(where, named, stall);
    case SetterStalls:
    default:
        return QStringLiteral("%1.__defineSetter__(%2, function (w) { %3; });")
            .arg(where, named, stall);
    }
}

QString RelationBodyGrammar::callWithArguments(const Scope &n_scope)
{
    const bool oneArgument = m_choices->pick(ARGUMENTS_FORM_COUNT) == OneArgument;
    const Written first = value(n_scope, 0);
    if (oneArgument) {
        return QStringLiteral("(function (p) { null.y; })(%1);").arg(madeText(first, n_scope));
    }
    const Written second = value(n_scope, 0);
    return QStringLiteral("(function (p, q) { null.y; })(%1, %2);")
        .arg(madeText(first, n_scope), madeText(second, n_scope));
}

RelationBodyGrammar::Written RelationBodyGrammar::longNative()
{
    const int form = m_choices->pick(LONG_NATIVE_FORM_COUNT);
    if (static_cast<LongNativeForm>(form) == NativeJoin) {
        // Its commas, unless there are too many for any text: the join then fails at once.
        const QString joined = option(NATIVE_JOIN_LENGTHS);
        const qint64 commas = joined.toLongLong() - 1;
        return { QStringLiteral("{ length: %1, toString: Array.prototype.join }").arg(joined),
            false, false,
            commas > std::numeric_limits<qint32>::max() ? 0 : withHoles(bitsOf(commas)) };
    }
    const QString length = option(LONG_CALL_LENGTHS);
    if (static_cast<LongNativeForm>(form) == NativeToString) {
        return { QStringLiteral("{ length: %1, toString: Array.prototype.indexOf }").arg(length),
            false, false, SHORT_TEXT_BITS };
    }
    return { QStringLiteral(
                 "(function () { var g = { length: %1 }; for (var k = 0; k < 12; k++) { "
                 "g.__defineGetter__('p' + k, Array.prototype.indexOf); } return g; })()")
                 .arg(length),
        false, false, SHORT_TEXT_BITS };
}

RelationBodyGrammar::Written RelationBodyGrammar::caughtOverflow()
{
    const auto form = static_cast<CaughtOverflowForm>(m_choices->pick(CAUGHT_OVERFLOW_FORM_COUNT));
    auto end = static_cast<CaughtOverflowEnd>(m_choices->pick(CAUGHT_OVERFLOW_END_COUNT));
    // A run stopped costs a whole bound: as with Stop, the loop is written for one choice of
    // STOP_ODDS, and the code returns after the overflow otherwise.
    if (end != ReturnsAfterOverflow && m_choices->pick(STOP_ODDS) != 0) {
        end = ReturnsAfterOverflow;
    }
    // The code runs out of stack and catches it wherever its text or number is made, in the body
    // or in the program's own walk after the body's last evaluation.
    m_overflows = true;
    m_catches = true;
    QString code;
    switch (end) {
    case LoopsAfterOverflow:
        code = QStringLiteral("(function f() { try { f(); } catch (e) { } })(); %1")
                   .arg(loopWithoutEnd());
        break;
    case LoopsInTheDeepestCatch:
        code = QStringLiteral("(function f() { try { f(); } catch (e) { %1 } })(); return 'o';")
                   .arg(loopWithoutEnd());
        break;
    case ReturnsAfterOverflow:
    default:
        code = QStringLiteral("(function f() { try { f(); } catch (e) { } })(); return 'o';");
        break;
    }
    const QString toString
        = QStringLiteral("toString: function () { ") + code + QStringLiteral(" }");
    switch (form) {
    case OverflowInToString:
        return { QStringLiteral("{ ") + toString + QStringLiteral(" }"), false, false,
            SHORT_TEXT_BITS };
    case OverflowInValueOf:
        return { QStringLiteral("{ valueOf: function () { ") + code + QStringLiteral(" } }"), false,
            false, SHORT_TEXT_BITS };
    case OverflowInGetter:
        // An accessor the engine makes itself, which no guard of the program reaches.
        getterOnly(QStringLiteral("x"));
        return { QStringLiteral("{ get x() { ") + code + QStringLiteral(" } }"), false, false,
            SHORT_TEXT_BITS };
    case OverflowInSortedItem:
        // A literal no statement reaches, whose item's code leaves it whole: the comparator's
        // first call throws from the item's valueOf, which ends the sort.
        return { QStringLiteral("[3, { valueOf: function () { throw 1; }, ") + toString
                + QStringLiteral(" }].sort(function (p, q) { return p - q; })"),
            false, false, SHORT_TEXT_BITS };
    case OverflowInForEachItem:
    default:
        return { QStringLiteral("[{ ") + toString
                + QStringLiteral(" }].forEach(function (x, i) { null.y; })"),
            false, false, SHORT_TEXT_BITS };
    }
}

QString RelationBodyGrammar::longJoin(const Scope &n_scope)
{
    const int form = m_choices->pick(JOIN_FORM_COUNT);
    if (static_cast<JoinForm>(form) == JoinOfLongTexts) {
        const QString textLength = option(JOIN_TEXT_LENGTHS);
        QString copies = option(JOIN_TEXT_COPIES);
        if (m_indexes) {
            // Each copy is a join whose holes may read long texts: the copies are kept as few
            // as leave the whole within the longest text a body makes, which the program would
            // otherwise make wherever the holes read less than the most.
            const int itemBits = withHoles(bitsOf(textLength.toLongLong() - 1));
            const qint64 most = qint64(1) << qMax(0, LONGEST_TEXT_BITS - itemBits);
            if (copies.toLongLong() > most) {
                copies = QString::number(most);
            }
            noteText(itemBits);
        }
        return QStringLiteral("var %1 = [new Array(%2).join('x')]; while (%1.length < %3) { "
                              "%1 = %1.concat(%1); } %1.length = %3; void (%1.join(''));")
            .arg(QStringLiteral("h") + QString::number(n_scope.depth), textLength, copies);
    }
    const QString length = option(JOIN_LENGTHS);
    const int separatorChoice = form == JoinWithSeparator || form == JoinOfObject
        ? m_choices->pick(JOIN_SEPARATORS.size())
        : 0;
    const QString &separator = JOIN_SEPARATORS.at(separatorChoice);
    // Its own array, which no other statement holds, and a text no statement keeps: the text
    // is past any memory, of hundreds of millions of characters, or of ordinary length.
    const QString array = QStringLiteral("h") + QString::number(n_scope.depth);
    const qint64 characters = length.toLongLong() * SEPARATOR_LENGTHS[separatorChoice];
    const bool joinedWhole
        = characters <= std::numeric_limits<qint32>::max() && length.toLongLong() < HUGE_LENGTH;
    if (joinedWhole && form == JoinOfObject) {
        // The object's holes read what the indexes every object inherits hold; a join past any
        // text, or of a hundred million slots, fails or is stopped first.
        noteText(withHoles(bitsOf(characters)));
    }
    QString text;
    switch (static_cast<JoinForm>(form)) {
    case JoinByPlus:
        text = array + QStringLiteral(" + 'x'");
        break;
    case JoinWithSeparator:
        text = array + QStringLiteral(".join(") + separator + QLatin1Char(')');
        break;
    case JoinByString:
        text = QStringLiteral("String(") + array + QLatin1Char(')');
        break;
    case JoinForLocale:
        text = array + QStringLiteral(".toLocaleString()");
        break;
    case JoinOfObject:
    default:
        text = QStringLiteral("Array.prototype.join.call({ length: %1 }, %2)").arg(length, separator);
        break;
    }
    return QStringLiteral("var %1 = [1, 2]; %1.length = %2; void (%3);").arg(array, length, text);
}

QString RelationBodyGrammar::globalPrototype(const Scope &n_scope)
{
    // Inside a function, this may be the global object in a later run, whichever body runs.
    const Body::GlobalPrototype given = n_scope.inFunction ? Body::InLaterRuns : Body::InItsRun;
    m_globalPrototype = qMax(m_globalPrototype, given);
    const QString library = QStringLiteral(
        "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
        "lib.__proto__ = Object.prototype; this.__proto__ = lib; }");
    const QString protoName = PROGRAM_NAMES.last();
    switch (static_cast<PrototypeForm>(m_choices->pick(PROTOTYPE_FORM_COUNT))) {
    case LibraryPrototype:
        return library;
    case NullPrototype:
        return QStringLiteral("this.__proto__ = null;");
    case LibraryUnderProtoGetter:
        // Defining the getter again assigns it.
        if (!writable(protoName, n_scope)) {
            return library;
        }
        guardedGetter(protoName, QStringLiteral("Object.prototype"), true);
        return library
            + QStringLiteral(" Object.prototype.__defineGetter__('__proto__', function () { "
                             "return null; });");
    case ObjectPrototypeInheritsGlobal:
        if (!writable(protoName, n_scope)) {
            return QStringLiteral("this.__proto__ = null;");
        }
        guardedGetter(protoName, QStringLiteral("this"), true);
        return QStringLiteral(
            "if (Object.getPrototypeOf(this) !== null) { var define = "
            "Object.prototype.__defineGetter__; this.__proto__ = null; Object.prototype.__proto__ "
            "= this; define.call(this, '__proto__', function () { return null; }); }");
    case LibraryUnderGlobalProtoAccessor:
    default:
        return library + QLatin1Char(' ') + globalProtoAccessor(n_scope);
    }
}

QString RelationBodyGrammar::globalProtoAccessor(const Scope &n_scope)
{
    const QString protoName = PROGRAM_NAMES.last();
    const QString getter = QStringLiteral("function () { return null; }");
    const auto form = static_cast<ProtoAccessorForm>(m_choices->pick(PROTO_ACCESSOR_FORM_COUNT));
    if (form == ProtoSetter) {
        return QStringLiteral("this.__defineSetter__('__proto__', function (w) { });");
    }
    if (form == ProtoAccessors) {
        return QStringLiteral("Object.defineProperty(this, '__proto__', { get: %1, set: "
                              "function (w) { }, configurable: true });")
            .arg(getter);
    }
    // Defining the getter again assigns it.
    if (!writable(protoName, n_scope)) {
        return QString();
    }
    guardedGetter(protoName, QStringLiteral("this"), form == ProtoGetter);
    if (form == ProtoGetter) {
        return QStringLiteral("this.__defineGetter__('__proto__', %1);").arg(getter);
    }
    return QStringLiteral("var p%1 = {}; Object.defineProperty(p%1, '__proto__', { value: { get: "
                          "%2, configurable: true }, enumerable: true }); "
                          "Object.defineProperties(this, p%1);")
        .arg(QString::number(n_scope.depth), getter);
}

QString RelationBodyGrammar::tried(const Scope &n_inner)
{
    const int form = m_choices->pick(TRY_FORM_COUNT);
    m_catches = true;
    Scope handler = n_inner;
    handler.caught = true;
    const QString attempt = QStringLiteral("try { ") + block(n_inner) + QStringLiteral(" }");
    switch (static_cast<TryForm>(form)) {
    case TryCatch:
        return attempt + QStringLiteral(" catch (e) { ") + block(handler) + QStringLiteral(" }");
    case TryFinally:
        return attempt + QStringLiteral(" finally { ") + block(n_inner) + QStringLiteral(" }");
    case TryCatchFinally:
    default: {
        const QString caught
            = QStringLiteral(" catch (e) { ") + block(handler) + QStringLiteral(" }");
        return attempt + caught + QStringLiteral(" finally { ") + block(n_inner)
            + QStringLiteral(" }");
    }
    }
}

QString RelationBodyGrammar::callback(const Scope &n_inner)
{
    Scope function = n_inner;
    function.repeated = true;
    function.inFunction = true;
    // A walk of a list of its own calls it a few times; the others, as often as the walk goes.
    Scope fewTimes = function;
    fewTimes.runBits += 2;
    function.runBits = RUN_BITS;
    switch (static_cast<CallbackForm>(m_choices->pick(CALLBACK_FORM_COUNT))) {
    case ForEachOfList:
        return QStringLiteral("[1, 2, 3].forEach(function (x, i) { ") + block(fewTimes)
            + QStringLiteral(" });");
    case ForEachOfSlot: {
        // A list of huge length is walked in one call of the engine.
        const QString name = processedSlot(slot());
        return name + QStringLiteral(".forEach(function (x, i) { ") + block(function)
            + QStringLiteral(" });");
    }
    case SortOfList:
        return QStringLiteral("[3, 1, 2].sort(function (p, q) { ") + block(fewTimes)
            + QStringLiteral(" return p - q; });");
    case ReplaceInText:
        return QStringLiteral("'abcb'.replace(/b/g, function (m) { ") + block(fewTimes)
            + QStringLiteral(" return m; });");
    case SortOfObject: {
        const QString length = option(OBJECT_SORT_LENGTHS);
        const QString work = option(SORT_COMPARATOR_WORK);
        // Of many items, its comparator is called half a million times, as long as whatever it
        // runs takes. And once the comparator raised an error, the program's sort calls it no
        // more, where the engine's calls it on for every pair left: the error it ends with is
        // then the last one raised, whose text the engine made while the first was pending.
        byDesign(QStringLiteral("a sort of an object that is no array"));
        const QString depth = QString::number(n_inner.depth);
        return QStringLiteral("var o%1 = { length: %2 }; for (var j%1 = 0; j%1 < %2; j%1++) { "
                              "o%1[j%1] = %2 - j%1; } Array.prototype.sort.call(o%1, function "
                              "(p, q) { %3")
                   .arg(depth, length, work)
            + block(function) + QStringLiteral(" return p - q; });");
    }
    case SortOfArrayPrototype: {
        const QString length = option(OBJECT_SORT_LENGTHS);
        const QString work = option(SORT_COMPARATOR_WORK);
        byDesign(QStringLiteral("a sort of an object that is no array"));
        const QString depth = QString::number(n_inner.depth);
        return QStringLiteral("for (var j%1 = 0; j%1 < %2; j%1++) { Array.prototype[j%1] = %2 - "
                              "j%1; } Array.prototype.sort(function (p, q) { %3")
                   .arg(depth, length, work)
            + block(function)
            + QStringLiteral(" return p - q; }); for (var j%1 = 0; j%1 < %2; j%1++) { delete "
                             "Array.prototype[j%1]; }")
                  .arg(depth, length);
    }
    case SortOfObjectByText: {
        const QString length = option(OBJECT_SORT_LENGTHS);
        const QString work = option(SORT_COMPARATOR_WORK);
        // Without a comparator the engine makes two texts for every pair, whatever they raised.
        byDesign(QStringLiteral("a sort of an object that is no array"));
        const QString depth = QString::number(n_inner.depth);
        return QStringLiteral("var o%1 = { length: %2 }; for (var j%1 = 0; j%1 < %2; j%1++) { "
                              "o%1[j%1] = { n: %2 - j%1, toString: function () { %3")
                   .arg(depth, length, work)
            + block(function)
            + QStringLiteral(" return 'x' + this.n; } }; } Array.prototype.sort.call(o%1);")
                  .arg(depth);
    }
    case SortCallingItself:
    default: {
        const QString depth = QString::number(n_inner.depth);
        QString sort = option(SORT_NAMES);
        if (sort == SORT_NAMES.first()) {
            sort += depth;
        }
        // Each call sorts again: past the stack the program's sort of an object that is no array
        // ends with a RangeError, where a bare engine's calls on.
        byDesign(QStringLiteral("a sort calling itself"));
        m_overflows = true;
        return QStringLiteral("(function () { var sort%1 = Array.prototype.sort; var o%1 = { "
                              "length: 3, 0: 1, 1: 2, 2: 3 }; function c%1(x, y) { ")
                   .arg(depth)
            + block(function)
            + QStringLiteral(" %2.call(o%1, c%1); return 0; } %2.call(o%1, c%1); })();")
                  .arg(depth, sort);
    }
    }
}

QString RelationBodyGrammar::doubling(const Scope &n_scope)
{
    const int name = slot();
    const int count = qMin(option(DOUBLE_COUNTS).toInt(), mostTextBits() - slotBits(name));
    const QString named = slotName(name);
    if (m_tame && !m_slotPrimitive[name]) {
        // Adding an array that may be of huge length joins it.
        assign(name, { QString(), true, false, 0 }, n_scope);
        return named + QStringLiteral(" = 'x';");
    }
    if (n_scope.repeated || count < 1) {
        // Doublings repeated by an outer loop would make texts past any memory.
        if (!m_slotPrimitive[name]) {
            noteMadeOfState(n_scope);
        }
        assign(name, { QString(), true, false, slotBits(name), true }, n_scope);
        return named + QStringLiteral(" = ") + named + QStringLiteral(" + 'x';");
    }
    if (!m_slotPrimitive[name]) {
        noteMadeOfState(n_scope);
    }
    assign(name, { QString(), true, false, slotBits(name) + count, true }, n_scope);
    if (slotBits(name) > MOST_TEXT_BITS) {
        m_input->longText = true;
    }
    return loopHead(n_scope, QString::number(count)) + named + QStringLiteral(" = ") + named
        + QStringLiteral(" + ") + named + QStringLiteral("; }");
}

QString RelationBodyGrammar::nesting(const Scope &n_scope)
{
    const int form = m_choices->pick(NEST_FORM_COUNT);
    const int name = slot();
    QString count = option(NEST_COUNTS);
    if (n_scope.repeated) {
        count = NEST_COUNTS.first();
    }
    const QString named = slotName(name);
    QString step;
    int bits = slotBits(name);
    switch (static_cast<NestForm>(form)) {
    case NestInArray:
        step = QStringLiteral("%1 = [%1];").arg(named);
        break;
    case NestInObject:
        step = QStringLiteral("%1 = { a: %1 };").arg(named);
        bits = SHORT_TEXT_BITS;
        break;
    case NestAsErrorName:
    default:
        namedByError();
        step = QStringLiteral("var n%2 = new Error('m'); n%2.name = %1; %1 = n%2;")
                   .arg(named, QString::number(n_scope.depth));
        // Each name adds its error's message to the text.
        bits = joined(bits, bitsOf(8 * qint64(count.toInt())));
        break;
    }
    // An array or an object around the slot's value adds nothing to its text; an error named by
    // it adds its message.
    assign(name, { QString(), false, true, bits, true, false, form != NestAsErrorName }, n_scope);
    return loopHead(n_scope, count) + step + QStringLiteral(" }");
}

QString RelationBodyGrammar::growing(const Scope &n_scope)
{
    const int form = m_choices->pick(GROW_FORM_COUNT);
    const int name = slot();
    QString count = option(GROW_COUNTS);
    const int added = m_choices->pick(GROW_VALUE_COUNT);
    if (n_scope.repeated) {
        count = GROW_COUNTS.first();
    }
    // Names of ten thousand characters, and of what the holes of their join read: a thousand
    // of the first are ten million; together they stay within the longest text a body makes.
    const int nameBits = withHoles(bitsOf(10000));
    const int mostNames = 1 << qMax(0, MOST_TEXT_BITS - nameBits);
    if (form == GrowByLongMember && count.toInt() > qMin(1000, mostNames)) {
        count = QString::number(qMin(1000, mostNames));
    }
    const QString index = QStringLiteral("i") + QString::number(n_scope.depth);
    QString item;
    int itemBits = SHORT_TEXT_BITS;
    Written itemValue = { QString(), true, false, SHORT_TEXT_BITS };
    switch (static_cast<GrowValue>(added)) {
    case GrowNumber:
        item = index;
        break;
    case GrowText:
        item = QStringLiteral("'t'");
        break;
    case GrowSlot:
    default: {
        const int held = slot();
        item = slotName(held);
        itemBits = slotBits(held);
        itemValue = { QString(), m_slotPrimitive[held], false, itemBits, true, m_slotFound[held] };
        if (n_scope.repeated) {
            linked(n_scope, itemBits);
        }
        break;
    }
    }
    // Run again and again, the items add up at every run.
    contain(qMax(itemBits + bitsOf(count.toInt()),
        n_scope.repeated ? qMin(itemBits + bitsOf(count.toInt()) + n_scope.runBits, APPENDED_BITS)
                         : 0));
    const QString named = slotName(name);
    QString step;
    switch (static_cast<GrowForm>(form)) {
    case GrowByPush:
        step = QStringLiteral("%1.push(%2);").arg(named, item);
        break;
    case GrowByMember:
        step = QStringLiteral("%1['m' + %3] = %2;").arg(named, item, index);
        break;
    case GrowByLongMember:
    default:
        step = QStringLiteral("%1[%3 + new Array(10001).join('x')] = %2;").arg(named, item, index);
        contain(
            m_indexes ? bitsOf(count.toInt()) + nameBits : bitsOf(10000 * qint64(count.toInt())));
        noteText(nameBits);
        break;
    }
    noteSlotWrite(name, itemValue);
    return loopHead(n_scope, count) + step + QStringLiteral(" }");
}

QString RelationBodyGrammar::namedFunction(const Scope &n_scope)
{
    const int name = slot();
    const Written functionName = value(n_scope, 0);
    Scope own = n_scope;
    ++own.depth;
    own.repeated = true;
    own.inFunction = true;
    own.runBits = RUN_BITS;
    const QString inside = block(own);
    // The function's text holds its name.
    assign(name, { QString(), false, false, qMax(functionName.bits + 1, FUNCTION_TEXT_BITS) },
        n_scope);
    return slotName(name) + QStringLiteral(" = eval('(function ' + ")
        + madeText(functionName, n_scope)
        + QStringLiteral(" + '(n) { if (n > 0) { return arguments.callee(n - 1); } ' + ")
        + quoted(inside) + QStringLiteral(" + ' })');");
}

QString RelationBodyGrammar::selfCallInHandler(const Scope &n_scope)
{
    const auto form = static_cast<SelfCallForm>(m_choices->pick(SELF_CALL_FORM_COUNT));
    const bool byNewFunction = m_choices->pick(SELF_CALL_MAKER_COUNT) == MadeByNewFunction;
    const bool withEnd = m_choices->pick(SELF_CALL_END_COUNT) == WithEnd
        && form != CallsThroughGetter && form != CallsThroughToString;
    auto handler = static_cast<TryForm>(m_choices->pick(TRY_FORM_COUNT));
    const QString start = option(RECURSION_DEPTHS);
    const QString name = QStringLiteral("f") + QString::number(n_scope.depth);
    // A function that finds itself through the names of the functions around it, and calls
    // itself again from a finally block alone once its stack has run out, makes the engine
    // raise nothing the watch could turn into the stop: only another process could stop it.
    // It is given a catch block instead.
    const bool foundByOuterNames = form == CallsThroughClosure
        || (n_scope.depth > 0
            && (form == CallsByName || form == CallsThroughCall || form == CallsAsItem));
    if (foundByOuterNames && handler == TryFinally) {
        handler = TryCatch;
    }
    // Nor does the watch stop one made by eval that reaches itself through a property of an object
    // found without the global object, and calls itself from its try and its finally block on
    // every level of a recursion with an end: the engine goes on with each call whatever the
    // watch raises there. It too is given a catch block alone.
    const bool foundByProperty
        = form == CallsAsMethod || (n_scope.depth > 0 && form == CallsAsItem);
    if (foundByProperty && withEnd) {
        handler = TryCatch;
    }
    QString call;
    switch (form) {
    case CallsByName:
        call = name + QStringLiteral("(%1)");
        break;
    case CallsThroughCall:
        call = name + QStringLiteral(".call(null, %1)");
        break;
    case CallsThroughCallee:
        call = QStringLiteral("arguments.callee(%1)");
        break;
    case CallsThroughClosure:
        call = QStringLiteral("h(%1)");
        break;
    case CallsAsMethod:
        call = QStringLiteral("this.m(%1)");
        break;
    case CallsAsItem:
        call = name + QStringLiteral("[0](%1)");
        break;
    case CallsThroughGetter:
        call = QStringLiteral("void ") + name + QStringLiteral(".x");
        break;
    case CallsThroughToString:
    default:
        call = QStringLiteral("void String(") + name + QLatin1Char(')');
        break;
    }
    const bool takesArgument = call.contains(QLatin1String("%1"));
    const auto calling
        = [&](const QString &n_argument) { return takesArgument ? call.arg(n_argument) : call; };
    const QString again = withEnd
        ? QStringLiteral("if (n > 0) { ") + calling(QStringLiteral("n - 1")) + QStringLiteral("; }")
        : calling(QStringLiteral("n")) + QLatin1Char(';');
    QString inside = QStringLiteral("try { ") + again + QStringLiteral(" }");
    if (handler != TryFinally) {
        inside += QStringLiteral(" catch (e) { ") + again + QStringLiteral(" }");
    }
    if (handler != TryCatch) {
        inside += QStringLiteral(" finally { ") + again + QStringLiteral(" }");
    }
    m_catches = true;
    // Past the stack every call fails before it starts and the handler calls again: the body
    // may catch a stack overflow.
    if (!withEnd || handler != TryCatch || start.toInt() >= DEEPEST_RECURSION) {
        m_overflows = true;
    }
    const QString made = QStringLiteral("(function (n) { ") + inside + QStringLiteral(" })");
    switch (form) {
    case CallsByName:
    case CallsThroughCall:
    case CallsThroughCallee:
        if (byNewFunction) {
            return QStringLiteral("var %1 = new Function('n', %2); %1(%3);")
                .arg(name, quoted(inside), start);
        }
        return QStringLiteral("var %1 = eval(%2); %1(%3);").arg(name, quoted(made), start);
    case CallsThroughClosure:
        return QStringLiteral("var %1 = eval(%2); %1(%3);")
            .arg(name,
                quoted(QStringLiteral("(function () { var h = function (n) { ") + inside
                    + QStringLiteral(" }; return h; })()")),
                start);
    case CallsAsMethod:
        return QStringLiteral("var %1 = eval(%2); %1.m(%3);")
            .arg(name,
                quoted(QStringLiteral("({ m: function (n) { ") + inside + QStringLiteral(" } })")),
                start);
    case CallsAsItem:
        return QStringLiteral("var %1 = eval(%2); %1[0](%3);")
            .arg(name, quoted(QStringLiteral("[function (n) { ") + inside + QStringLiteral(" }]")),
                start);
    case CallsThroughGetter:
        return QStringLiteral("var %1 = {}; eval(%2); void %1.x;")
            .arg(name,
                quoted(name + QStringLiteral(".__defineGetter__('x', function () { ") + inside
                    + QStringLiteral(" })")));
    case CallsThroughToString:
    default:
        return QStringLiteral("var %1 = eval(%2); void String(%1);")
            .arg(name,
                quoted(QStringLiteral("({ toString: function () { ") + inside
                    + QStringLiteral(" } })")));
    }
}

RelationBodyGrammar::Written RelationBodyGrammar::value(const Scope &n_scope, int n_depth)
{
    const int reads = m_stateReads;
    Written written = valueOfKind(m_choices->pick(VALUE_COUNT), n_scope, n_depth);
    written.state = written.state || m_stateReads != reads;
    if (written.primitive) {
        noteText(written.bits);
    } else {
        // Its text is made when the body runs, by whatever script code the object meets then.
        written.bits = qMax(written.bits, objectBits());
    }
    return written;
}

RelationBodyGrammar::Written RelationBodyGrammar::valueOfKind(
    int n_kind, const Scope &n_scope, int n_depth)
{
    // What the body finds when it runs, rather than makes: its text is counted as any text it
    // holds then.
    const auto found = [&](const QString &n_text) {
        ++m_stateReads;
        return Written { n_text, false, false, foundBits(), true, true, true };
    };
    if (isCompound(n_kind)) {
        if (n_depth >= MAX_VALUE_DEPTH || n_scope.depth >= MAX_BLOCK_DEPTH) {
            return { QStringLiteral("0"), true, false, SHORT_TEXT_BITS };
        }
        return compound(n_kind, n_scope, n_depth + 1);
    }
    switch (static_cast<Value>(n_kind)) {
    case Number:
        return { option(NUMBERS), true, false, SHORT_TEXT_BITS };
    case Text:
        return { option(TEXTS), true, false, SHORT_TEXT_BITS };
    case LongText: {
        QString count = option(LONG_TEXT_COUNTS);
        const QString fill = option(LONG_TEXT_FILLS);
        if (n_scope.repeated && count == LONG_TEXT_COUNTS.last()) {
            count = LONG_TEXT_COUNTS.at(2);
        }
        const int bits = bitsOf(count.toInt()) + (fill == LONG_TEXT_FILLS.first() ? 0 : 1);
        Written text { QStringLiteral("new Array(%1).join(%2)").arg(count, fill), true, false,
            withHoles(bits) };
        if (m_indexes) {
            // Its holes read whatever the indexes every array inherits hold when it runs: the
            // same at every run, unless code gives them what the body reads.
            text.state = true;
            text.copy = !m_givesBackState;
            noteMadeOfState(n_scope);
        }
        return text;
    }
    case Slot: {
        const int name = slot();
        ++m_stateReads;
        return { slotName(name), m_slotPrimitive[name], false, slotBits(name), true,
            m_slotFound[name], true };
    }
    case Input:
        return found(m_output == ConditionOutput ? CONDITION_INPUT : RULE_INPUT);
    case OutputValue:
        return found(outputName());
    case Caught:
        if (n_scope.caught) {
            return found(QStringLiteral("e"));
        }
        globalObject();
        return found(QStringLiteral("this"));
    case This:
        globalObject();
        return found(QStringLiteral("this"));
    case DateValue:
        return { option(DATES), false, false, 6 };
    case RegExpValue:
        return { option(REG_EXPS), false, false, 5 };
    case CallValue: {
        const QString name = processedSlot(slot());
        return found(name + QLatin1Char('(') + option(CALL_COUNTS) + QLatin1Char(')'));
    }
    case LongNative:
        return longNative();
    case CaughtOverflow:
        return caughtOverflow();
    case SelfNamedError:
        // Its text is never made: each level of it is made again, until the program's text of
        // errors raises a RangeError. Where the input replaced that text, it is an object's.
        return { selfNamedError(false), false, false, SHORT_TEXT_BITS, false, false, true };
    case SortedNumbers: {
        const QString numbers = option(SORTED_NUMBERS);
        const QString comparator = option(SORT_COMPARATORS);
        m_sortsNumbersWithoutCalls = m_sortsNumbersWithoutCalls
            || comparator != QLatin1String("function (p, q) { return q - p; }");
        return { QStringLiteral("(function () { var x = %1; x.sort(%2); var s = []; for (var i = "
                                "0; i < 12; i++) { s.push(1 / x[i], 1 / x[x.length - 1 - i]); } "
                                "return s.join() + ' ' + x.length; })()")
                     .arg(numbers, comparator),
            true, false, SORTED_TEXT_BITS };
    }
    case Backtrack:
    default:
        return { backtracking(option(BACKTRACK_COUNTS)), true, false, SHORT_TEXT_BITS };
    }
}

RelationBodyGrammar::Written RelationBodyGrammar::compound(
    int n_kind, const Scope &n_scope, int n_depth)
{
    // A value made text inside a function may be made while the engine makes the text of a
    // value holding it: the engine then leaves that value out, which the program cannot tell.
    const auto madeText = [&](const Written &n_value) {
        if (n_scope.inFunction && !n_value.primitive) {
            byDesign(QStringLiteral("a value made text inside a function"));
        }
        return this->madeText(n_value, n_scope);
    };

    switch (static_cast<Value>(n_kind)) {
    case ArrayValue: {
        const int form = m_choices->pick(ARRAY_FORM_COUNT);
        switch (static_cast<ArrayForm>(form)) {
        case EmptyArray:
            return { QStringLiteral("[]"), false, false, 0 };
        case ArrayOfOne: {
            const Written item = value(n_scope, n_depth);
            return { QLatin1Char('[') + item.text + QLatin1Char(']'), false, !item.primitive,
                item.bits, false, false, copiedText(item) };
        }
        case ArrayOfTwo:
        case ArrayWithHole: {
            const Written first = value(n_scope, n_depth);
            const Written second = value(n_scope, n_depth);
            noteJoin(first, second, n_scope);
            const QString between
                = form == ArrayOfTwo ? QStringLiteral(", ") : QStringLiteral(", , ");
            const int bits = joined(first.bits, second.bits);
            return { QLatin1Char('[') + first.text + between + second.text + QLatin1Char(']'),
                false, !first.primitive || !second.primitive,
                form == ArrayOfTwo ? bits : withHoles(bits) };
        }
        case ArrayOfHole:
        default:
            return { QStringLiteral("[, ]"), false, false, withHoles(1) };
        }
    }
    case ObjectValue: {
        // Its text is what the input put in objects, or what its functions give.
        Written made = object(n_scope, n_depth);
        made.copy = true;
        return made;
    }
    case ErrorValue: {
        const QString errorKind = option(ERROR_KINDS);
        // Its text is its name and its message, which it may inherit from what the input put on
        // Error.prototype.
        if (m_choices->pick(ERROR_FORM_COUNT) == ErrorWithoutMessage) {
            return { QStringLiteral("new ") + errorKind + QStringLiteral("()"), false, false,
                m_errorTextBits > SHORT_TEXT_BITS ? joined(m_errorTextBits, m_errorTextBits)
                                                  : SHORT_TEXT_BITS };
        }
        const Written message = value(n_scope, n_depth);
        noteJoin(message, { QString(), true, false, m_errorTextBits }, n_scope);
        return { QStringLiteral("new ") + errorKind + QLatin1Char('(') + madeText(message)
                + QLatin1Char(')'),
            false, false, joined(message.bits, m_errorTextBits) };
    }
    case Wrapper: {
        const QString wrapper = option(WRAPPERS);
        const Written wrapped = value(n_scope, n_depth);
        // A Boolean object is made without converting its value.
        const QString made = wrapper == WRAPPERS.last() ? wrapped.text : madeText(wrapped);
        return { QStringLiteral("new ") + wrapper + QLatin1Char('(') + made + QLatin1Char(')'),
            false, false, wrapped.bits, false, false, copiedText(wrapped) };
    }
    case FunctionValue:
        return { function(n_scope, n_depth), false, false, FUNCTION_TEXT_BITS, false, false, true };
    case TextOf: {
        const int form = m_choices->pick(TEXT_OF_FORM_COUNT);
        const Written made = value(n_scope, n_depth);
        const QString text = madeText(made);
        switch (static_cast<TextOfForm>(form)) {
        case StringOf:
            return { QStringLiteral("String(") + text + QLatin1Char(')'), true, false, made.bits,
                false, false, copiedText(made) };
        case EmptyPlus:
            return { QStringLiteral("('' + ") + text + QLatin1Char(')'), true, false, made.bits,
                false, false, copiedText(made) };
        case JoinOf:
        default:
            return { QLatin1Char('[') + text + QStringLiteral("].join()"), true, false, made.bits,
                false, false, copiedText(made) };
        }
    }
    case Concat: {
        const Written made = value(n_scope, n_depth);
        const QString text = madeText(made);
        return { QLatin1Char('(') + text + QStringLiteral(" + ") + option(TEXTS) + QLatin1Char(')'),
            true, false, joined(made.bits, SHORT_TEXT_BITS) };
    }
    case Member: {
        // Reading a member of a text makes the text.
        const Written base = value(n_scope, n_depth);
        const QString read = processed(base);
        MemberName name = XMember;
        const QString named = member(n_scope, &name);
        // Whatever the member holds when the body runs: what the input put there, or what a
        // getter gives.
        ++m_stateReads;
        return { QLatin1Char('(') + read + QLatin1Char(')') + named, false, false, foundBits(),
            true, true, true };
    }
    case LibraryCall: {
        // Multiplying a value makes it a number, and an object's number is made of its text.
        const Written argument = value(n_scope, n_depth);
        return { QStringLiteral("sq(") + madeText(argument) + QLatin1Char(')'), true, false,
            SHORT_TEXT_BITS, false, false, true };
    }
    case Same:
    default: {
        // Comparing texts makes them.
        const Written left = value(n_scope, n_depth);
        const QString leftText = processed(left);
        const Written right = value(n_scope, n_depth);
        return { QLatin1Char('(') + leftText + QStringLiteral(" === ") + processed(right)
                + QLatin1Char(')'),
            true, false, SHORT_TEXT_BITS, false, false, true };
    }
    }
}

RelationBodyGrammar::Written RelationBodyGrammar::object(const Scope &n_scope, int n_depth)
{
    Scope function = n_scope;
    ++function.depth;
    function.repeated = true;
    function.inFunction = true;
    function.runBits = RUN_BITS;
    // The text of an object with a toString of its own may be any text the body holds.
    switch (static_cast<ObjectForm>(m_choices->pick(OBJECT_FORM_COUNT))) {
    case EmptyObject:
        return { QStringLiteral("{}"), false, false, SHORT_TEXT_BITS };
    case ObjectWithMember: {
        const Written item = value(n_scope, n_depth);
        held(item);
        return { QStringLiteral("{ x: ") + item.text + QStringLiteral(" }"), false, !item.primitive,
            SHORT_TEXT_BITS };
    }
    case ObjectWithToString:
        return { QStringLiteral("{ toString: ") + this->function(n_scope, n_depth)
                + QStringLiteral(" }"),
            false, false, longestBits() };
    case ObjectWithValueOf:
        return { QStringLiteral("{ valueOf: ") + this->function(n_scope, n_depth)
                + QStringLiteral(" }"),
            false, false, longestBits() };
    case ObjectWithBoth: {
        const QString toString = this->function(n_scope, n_depth);
        return { QStringLiteral("{ toString: ") + toString + QStringLiteral(", valueOf: ")
                + this->function(n_scope, n_depth) + QStringLiteral(" }"),
            false, false, longestBits() };
    }
    case ObjectWithGetter: {
        // An accessor the engine makes itself, which no guard of the program reaches.
        getterOnly(QStringLiteral("x"));
        const QString inside = block(function);
        const Written returned = value(function, n_depth);
        held(returned);
        return { QStringLiteral("{ get x() { ") + inside + QStringLiteral(" return ")
                + returned.text + QStringLiteral("; } }"),
            false, false, SHORT_TEXT_BITS };
    }
    case ObjectLikeError:
    default: {
        const Written name = value(n_scope, n_depth);
        const Written message = value(n_scope, n_depth);
        held(name);
        held(message);
        return { QStringLiteral("{ name: ") + name.text + QStringLiteral(", message: ")
                + message.text + QStringLiteral(" }"),
            false, !name.primitive || !message.primitive, SHORT_TEXT_BITS };
    }
    }
}

int RelationBodyGrammar::slot()
{
    return m_choices->pick(SLOT_COUNT);
}

QString RelationBodyGrammar::outputName() const
{
    return m_output == ConditionOutput ? CONDITION_OUTPUT : RULE_OUTPUT;
}

QString RelationBodyGrammar::target(const Scope &n_scope)
{
    // Every target but a slot holding an object the body made is, or may be, an object every
    // body reaches: a caught value may be any value thrown.
    m_targetShared = true;
    switch (static_cast<Target>(m_choices->pick(TARGET_COUNT))) {
    case SlotTarget: {
        const int name = slot();
        m_targetShared = m_slotFound[name];
        return slotName(name);
    }
    case ErrorPrototype:
        return QStringLiteral("Error.prototype");
    case ObjectPrototype:
        return QStringLiteral("Object.prototype");
    case ArrayPrototype:
        return QStringLiteral("Array.prototype");
    case StringPrototype:
        return QStringLiteral("String.prototype");
    case GlobalTarget:
        return QStringLiteral("this");
    case CaughtTarget:
    default:
        return n_scope.caught ? QStringLiteral("e") : QStringLiteral("this");
    }
}

QString RelationBodyGrammar::member(const Scope &n_scope, MemberName *n_name)
{
    *n_name = static_cast<MemberName>(m_choices->pick(MEMBER_COUNT));
    switch (*n_name) {
    case IndexMember:
        return QStringLiteral("[0]");
    case ComputedMember: {
        const Written name = value(n_scope, MAX_VALUE_DEPTH - 1);
        if (n_scope.inFunction && !name.primitive) {
            byDesign(QStringLiteral("a value made text inside a function"));
        }
        // The object then holds the text as a member's name.
        contain(name.bits);
        return QLatin1Char('[') + madeText(name, n_scope) + QLatin1Char(']');
    }
    default:
        return QLatin1Char('.') + keyName(*n_name);
    }
}

QString RelationBodyGrammar::key(MemberName n_name) const
{
    const bool condition = m_output == ConditionOutput;
    switch (n_name) {
    case NameMember:
        return QStringLiteral("'name'");
    case MessageMember:
        return QStringLiteral("'message'");
    case ToStringMember:
        return QStringLiteral("'toString'");
    case ValueOfMember:
        return QStringLiteral("'valueOf'");
    case LineNumberMember:
        return QStringLiteral("'lineNumber'");
    case SourceIdMember:
        return QStringLiteral("'sourceId'");
    case LengthMember:
        return QStringLiteral("'length'");
    case IndexMember:
        return QStringLiteral("'0'");
    case InputMember:
        return quoted(condition ? CONDITION_INPUT : RULE_INPUT);
    case OutputMember:
        return quoted(condition ? CONDITION_OUTPUT : RULE_OUTPUT);
    case OtherInputMember:
        return quoted(condition ? RULE_INPUT : CONDITION_INPUT);
    case OtherOutputMember:
        return quoted(condition ? RULE_OUTPUT : CONDITION_OUTPUT);
    case HealthyInputMember:
        return quoted(HEALTHY_INPUT);
    case HealthyOutputMember:
        return quoted(HEALTHY_OUTPUT);
    case XMember:
    default:
        return QStringLiteral("'x'");
    }
}

QString RelationBodyGrammar::keyName(MemberName n_name) const
{
    const QString quotedName = key(n_name);
    return quotedName.mid(1, quotedName.size() - 2);
}

QString RelationBodyGrammar::getter(
    const Scope &n_scope, const QString &n_key, MemberName n_name, bool n_shared)
{
    const auto returned = [&](const Written &n_value) {
        if ((n_name == NameMember || n_name == MessageMember) && !n_value.primitive) {
            namedByError();
        }
        contain(n_value.bits);
        noteMember(n_name, n_value, n_scope);
        return convertedText(n_value, n_scope, n_name, n_shared);
    };
    switch (static_cast<GetterForm>(m_choices->pick(GETTER_FORM_COUNT))) {
    case GetterReturns:
        return QStringLiteral("function () { return ") + returned(value(n_scope, 0))
            + QStringLiteral("; }");
    case GetterThrows:
        return QStringLiteral("function () { throw ") + value(n_scope, 0).text
            + QStringLiteral("; }");
    case GetterRecurses:
        return QStringLiteral("function () { return this[") + n_key + QStringLiteral("]; }");
    case GetterChanges: {
        const int name = slot();
        const Written assigned = value(n_scope, 0);
        assign(name, assigned, n_scope);
        return QStringLiteral("function () { ") + slotName(name) + QStringLiteral(" = ")
            + assigned.text + QStringLiteral("; return ") + returned(value(n_scope, 0))
            + QStringLiteral("; }");
    }
    case GetterRuns:
    default: {
        const QString inside = block(n_scope);
        return QStringLiteral("function () { ") + inside + QStringLiteral(" return ")
            + returned(value(n_scope, 0)) + QStringLiteral("; }");
    }
    }
}

QString RelationBodyGrammar::setter(const Scope &n_scope, const QString &n_key)
{
    switch (static_cast<SetterForm>(m_choices->pick(SETTER_FORM_COUNT))) {
    case SetterStores: {
        // Whatever the setter is given, which may be any value of the body.
        const int name = slot();
        assign(name,
            { QString(), false, false, qMax(longestBits(), laterBits()), true, true, true },
            n_scope);
        return QStringLiteral("function (w) { ") + slotName(name) + QStringLiteral(" = w; }");
    }
    case SetterThrows:
        return QStringLiteral("function (w) { throw ") + value(n_scope, 0).text
            + QStringLiteral("; }");
    case SetterRecurses:
        return QStringLiteral("function (w) { this[") + n_key + QStringLiteral("] = w; }");
    case SetterRuns:
    default:
        return QStringLiteral("function (w) { ") + block(n_scope) + QStringLiteral(" }");
    }
}

QString RelationBodyGrammar::function(const Scope &n_scope, int n_depth)
{
    Scope inner = n_scope;
    ++inner.depth;
    inner.repeated = true;
    inner.inFunction = true;
    inner.runBits = RUN_BITS;
    // Any function may become an object's toString or valueOf: what it returns may be the
    // object's text.
    const auto returned = [&](const Written &n_value) {
        contain(n_value.bits);
        held(n_value);
        givenBack(n_value, inner, MEMBER_COUNT);
        return n_value.text;
    };
    switch (static_cast<FunctionForm>(m_choices->pick(FUNCTION_FORM_COUNT))) {
    case FunctionReturns:
        return QStringLiteral("function (p, q) { return ") + returned(value(inner, n_depth))
            + QStringLiteral("; }");
    case FunctionRunsAndReturns: {
        const QString inside = block(inner);
        return QStringLiteral("function (p, q) { ") + inside + QStringLiteral(" return ")
            + returned(value(inner, n_depth)) + QStringLiteral("; }");
    }
    case FunctionRuns:
    default:
        return QStringLiteral("function (p, q) { ") + block(inner) + QStringLiteral(" }");
    }
}

QString RelationBodyGrammar::loopHead(const Scope &n_scope, const QString &n_count) const
{
    return QStringLiteral("for (var i%1 = 0; i%1 < %2; i%1++) { ")
        .arg(QString::number(n_scope.depth), n_count);
}

const QString &RelationBodyGrammar::option(const QVector<QString> &n_options)
{
    return n_options.at(m_choices->pick(n_options.size()));
}

int RelationBodyGrammar::slotBits(int n_slot) const
{
    int bits = m_slotBits[n_slot];
    if (!m_slotPrimitive[n_slot]) {
        bits = qMax(bits, objectBits());
    }
    if ((m_slotWrites >> n_slot & 1) != 0) {
        bits = qMax(bits, laterBits());
    }
    return bits;
}

QString RelationBodyGrammar::backtracking(const QString &n_count)
{
    // The holes of its join read what the indexes every array inherits hold.
    noteText(withHoles(bitsOf(n_count.toLongLong())));
    return QStringLiteral("/a*a*a*$/.test(new Array(%1).join('a') + 'b')").arg(n_count);
}

int RelationBodyGrammar::mostTextBits() const
{
    return m_input->longText ? MOST_TEXT_BITS : LONGEST_TEXT_BITS;
}

int RelationBodyGrammar::longestBits() const
{
    return m_longestBits;
}

void RelationBodyGrammar::assign(int n_slot, const Written &n_value, const Scope &n_scope)
{
    Written value = n_value;
    if (n_scope.repeated && grows(value)) {
        value.bits = appended(value.bits, n_scope);
    }
    m_longestBits = qMax(m_longestBits, value.bits);
    if (value.primitive) {
        noteText(value.bits);
    }
    if (n_scope.depth == 0) {
        m_slotBits[n_slot] = value.bits;
        m_slotPrimitive[n_slot] = value.primitive;
        m_slotFound[n_slot] = value.found || (m_slotWrites >> n_slot & 1) != 0;
    } else {
        // Written inside a block, a function or a handler, the assignment may never run, or
        // run before the statements after it: the slot may still hold what it held.
        m_slotBits[n_slot] = qMax(m_slotBits[n_slot], value.bits);
        m_slotPrimitive[n_slot] = m_slotPrimitive[n_slot] && value.primitive;
        m_slotFound[n_slot] = m_slotFound[n_slot] || value.found;
    }
    if ((n_scope.inFunction || n_scope.repeated) && value.state) {
        // Code that runs elsewhere, or again, stores what it reads when it runs: from here on the
        // slot may hold any text the body made, or any object.
        m_slotWrites |= uint8_t(1 << n_slot);
        m_slotFound[n_slot] = true;
        m_slotPrimitive[n_slot] = false;
    }
    if (!value.primitive) {
        contain(value.bits);
    }
}

void RelationBodyGrammar::contain(int n_bits)
{
    m_containerBits = qMax(m_containerBits, n_bits);
    m_longestBits = qMax(m_longestBits, m_containerBits);
}

void RelationBodyGrammar::linked(const Scope &n_scope, int n_bits)
{
    if (n_scope.repeated) {
        // Linked again on every pass, values may hold each other twice over, so many times that
        // walking or joining them never ends.
        m_huge = true;
        return;
    }
    contain(joined(m_containerBits, n_bits));
}

QString RelationBodyGrammar::processed(const Written &n_value) const
{
    const bool mayBeLong = !n_value.primitive || n_value.bits > MOST_TEXT_BITS;
    return m_tame && mayBeLong ? QStringLiteral("0") : n_value.text;
}

QString RelationBodyGrammar::processedSlot(int n_slot) const
{
    return m_tame ? QStringLiteral("(0)") : slotName(n_slot);
}

bool RelationBodyGrammar::writable(const QString &n_name, const Scope &n_scope)
{
    if (m_guardedGetters.contains(n_name)) {
        byDesign(QStringLiteral("an assignment to a getter without a setter"));
    }
    if (n_scope.repeated) {
        m_repeatedWrites.insert(n_name);
    }
    return writableBesideLiteralGetters(n_name, n_scope);
}

bool RelationBodyGrammar::writableBesideLiteralGetters(const QString &n_name, const Scope &n_scope)
{
    const auto name = m_input->getterOnly.find(n_name);
    if (name == m_input->getterOnly.end()) {
        return true;
    }
    if (n_scope.repeated || name.value() == 0) {
        return false;
    }
    --name.value();
    return true;
}

void RelationBodyGrammar::getterOnly(const QString &n_name)
{
    if (!m_input->getterOnly.contains(n_name)) {
        m_input->getterOnly.insert(n_name, 1);
    }
}

void RelationBodyGrammar::guardedGetter(
    const QString &n_name, const QString &n_holder, bool n_byDefineGetter)
{
    GuardedGetter &getter = m_guardedGetters[n_name];
    getter.onAnyObject = getter.onAnyObject || !BUILT_IN_PROTOTYPES.contains(n_holder);
    getter.byDefineGetter = getter.byDefineGetter || n_byDefineGetter;
}

void RelationBodyGrammar::noteGuardedWrites()
{
    // Looked at once the whole body is written: a write written before the getter may run after
    // it, in a loop or a function.
    for (auto it = m_guardedGetters.cbegin(); it != m_guardedGetters.cend(); ++it) {
        const bool madeMember
            = MADE_MEMBERS.contains(it.key()) || m_newObjectMembers.contains(it.key());
        if (it->byDefineGetter && madeMember) {
            // It may stand in place of a value the holder held.
            byDesign(QStringLiteral("a new object's member named as a getter of __defineGetter__"));
        }
        if ((it->onAnyObject || it->byDefineGetter) && m_outputAssigned
            && it.key() == outputName()) {
            // The global object may hold it.
            byDesign(QStringLiteral("an assignment to a getter without a setter"));
        }
        if (m_repeatedWrites.contains(it.key()) || m_repeatedComputedWrite) {
            byDesign(QStringLiteral("an assignment to a getter without a setter"));
        }
    }
}

void RelationBodyGrammar::byDesign(const QString &n_reason)
{
    if (m_differenceByDesign.contains(n_reason)) {
        return;
    }
    if (!m_differenceByDesign.isEmpty()) {
        m_differenceByDesign += QStringLiteral("; ");
    }
    m_differenceByDesign += n_reason;
}

void RelationBodyGrammar::namedByError()
{
    // The engine makes an error's text by following its name and message in calls of its own,
    // as deep as they go: an error named by itself, or by a long chain, runs it out of stack,
    // whoever asks for the text.
    m_errorsNamedByErrors = true;
}

void RelationBodyGrammar::globalObject()
{
    // The engine reaches the global object through two objects and so converts it one level
    // deeper than the program, which sees one.
    byDesign(QStringLiteral("the global object as a value"));
}

void RelationBodyGrammar::noteSetMember(
    MemberName n_name, const Written &n_value, const Scope &n_scope)
{
    Written value = n_value;
    if (n_scope.repeated && grows(value)) {
        value.bits = appended(value.bits, n_scope);
    }
    if ((n_name == NameMember || n_name == MessageMember) && !value.primitive) {
        namedByError();
    }
    if (!value.primitive) {
        linked(n_scope, value.bits);
    } else {
        contain(value.bits);
    }
    const bool errorPart = n_name == NameMember || n_name == MessageMember;
    const bool item = n_name == IndexMember || n_name == ComputedMember;
    const int rest = errorPart ? m_errorTextBits : item ? m_containerBits : 0;
    if (n_scope.repeated && value.state && rest > SHORT_TEXT_BITS) {
        // An error's name or message, or an item, given what the body reads at every run: where
        // that is the object's own text, it grows by the rest of it, which may be long, at every
        // run.
        m_accumulates = true;
    }
    noteMember(n_name, value, n_scope);
}

void RelationBodyGrammar::noteMember(
    MemberName n_name, const Written &n_value, const Scope &n_scope)
{
    held(n_value);
    if (n_name == NameMember || n_name == MessageMember) {
        m_errorTextBits = qMax(m_errorTextBits, n_value.bits);
    }
    givenBack(n_value, n_scope, n_name);
}

int RelationBodyGrammar::objectBits() const
{
    if (!m_givesBackState) {
        return m_containerBits;
    }
    return qMax(m_containerBits, m_textBits + (m_joinsState ? 1 : 0));
}

int RelationBodyGrammar::foundBits() const
{
    return qMax(longestBits(), m_input->leftMemberBits);
}

int RelationBodyGrammar::laterBits() const
{
    return qMax(m_textBits, objectBits());
}

int RelationBodyGrammar::withHoles(int n_bits) const
{
    if (!m_indexes) {
        return n_bits;
    }
    // Two holes (0 and 1), each of any text a value put in an object may have, or code that runs
    // elsewhere may give.
    return joined(n_bits, laterBits() + 1);
}

void RelationBodyGrammar::noteText(int n_bits)
{
    m_textBits = qMax(m_textBits, n_bits);
    m_longestBits = qMax(m_longestBits, n_bits);
}

void RelationBodyGrammar::held(const Written &n_value)
{
    m_heldBits = qMax(m_heldBits, n_value.bits);
}

void RelationBodyGrammar::givenBack(const Written &n_value, const Scope &n_scope, MemberName n_name)
{
    if (!n_scope.repeated || !n_value.state) {
        return;
    }
    if (n_name == MEMBER_COUNT && grows(n_value)) {
        // A function's result that adds to what it read: kept where it reads it again, what
        // calls it again and again appends at every call.
        m_appendingCode = true;
    }
    switch (n_name) {
    case NameMember:
    case MessageMember:
    case IndexMember:
    case ComputedMember:
        // An error's text joins its name and its message, and a join's text its holes: two
        // texts code gives when it runs.
        m_joinsState = true;
        m_givesBackState = true;
        break;
    case MEMBER_COUNT:
        // A function's result, which may be an object's text.
        m_givesBackState = true;
        break;
    default:
        // A member read counts as any text the body holds then.
        break;
    }
}

void RelationBodyGrammar::noteJoin(
    const Written &n_first, const Written &n_second, const Scope &n_scope)
{
    if (!n_scope.repeated) {
        return;
    }
    const bool grows = (n_first.state && (n_second.state || n_second.bits > SHORT_TEXT_BITS))
        || (n_second.state && n_first.bits > SHORT_TEXT_BITS);
    if (grows) {
        // Kept where it is read at the next run, the text grows at every run; given back, it
        // makes an object's text of two it read.
        m_joinsState = true;
        m_accumulates = true;
    }
}

void RelationBodyGrammar::noteTargetWrite(MemberName n_name, const Written &n_value)
{
    if (!m_targetShared) {
        return;
    }
    switch (n_name) {
    case NameMember:
    case MessageMember:
    case ToStringMember:
    case ValueOfMember:
    case IndexMember:
    case ComputedMember:
        // What objects' texts are made of: an error's name and message, toString and valueOf,
        // the items a join's holes read (a computed name may be any of them).
        noteShared(n_value, true);
        break;
    default:
        noteShared(n_value, false);
        break;
    }
    if (n_name == IndexMember || n_name == ComputedMember) {
        m_indexes = true;
    }
}

void RelationBodyGrammar::noteSlotWrite(int n_slot, const Written &n_value)
{
    if (m_slotFound[n_slot]) {
        // A member or an item of an object the body found: a member read finds it.
        noteShared(n_value, false);
    }
}

void RelationBodyGrammar::noteShared(const Written &n_value, bool n_text)
{
    m_sharedWrites = true;
    int &bits = n_text ? m_sharedTextBits : m_sharedMemberBits;
    if (n_value.primitive) {
        bits = qMax(bits, n_value.bits);
    } else if (!n_value.found) {
        // An object or a function the body made, which may come to hold, or give, any text the
        // body holds.
        (n_text ? m_sharesMadeText : m_sharesMadeMember) = true;
    }
}

bool RelationBodyGrammar::copiedText(const Written &n_value) const
{
    // An object's text is the same at every run unless code gives it what the body reads.
    return n_value.primitive ? n_value.copy : !m_givesBackState;
}

bool RelationBodyGrammar::grows(const Written &n_value) const
{
    return n_value.state && (!n_value.copy || m_appendingCode);
}

int RelationBodyGrammar::appended(int n_bits, const Scope &n_scope) const
{
    return joined(n_bits, qMin(n_scope.runBits + SHORT_TEXT_BITS, APPENDED_BITS));
}

QString RelationBodyGrammar::convertedText(
    const Written &n_value, const Scope &n_scope, MemberName n_name, bool n_shared)
{
    // An array's length is made a number where it is stored, a thrown object's line number where
    // it is thrown (by a watched engine, as the program's is), and an index of an object every
    // array inherits wherever a join or a sort reads a hole: the engine makes the value's text on
    // its own there, which a tame body never asks for.
    const bool index = n_name == IndexMember || n_name == ComputedMember;
    if (n_name == LengthMember || n_name == LineNumberMember || (n_shared && index)) {
        return madeText(n_value, n_scope);
    }
    return n_value.text;
}

QString RelationBodyGrammar::madeText(const Written &n_value, const Scope &n_scope)
{
    if (!n_value.primitive) {
        noteMadeOfState(n_scope);
    }
    return processed(n_value);
}

void RelationBodyGrammar::noteMadeOfState(const Scope &n_scope)
{
    ++m_stateReads;
    if (n_scope.repeated && m_givesBackState && m_joinsState) {
        // The text may join two texts code gives, each of what it read: kept where that code
        // reads it at the next run, it grows at every run.
        m_accumulates = true;
    }
}
