#ifndef RELATIONBODYGRAMMAR_H
#define RELATIONBODYGRAMMAR_H

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>

class FuzzChoices;

// Writes relation bodies from the fuzzer's choices, in the shapes hostile models take: values
// that refer to themselves, errors named by themselves among them, long texts and huge arrays,
// errors with replaced names, accessors on objects, prototypes and the relation's own global
// names, throws inside callbacks and handlers, accessors that stall on the names of every relation
// of the model and on the names the program itself uses on the global object, objects whose text,
// members or backtrace arguments are long native calls, objects whose text, number or getter
// catches a stack overflow and then loops without end or returns, a prototype given to the global
// object, and loops without end. Every other loop the grammar writes has a fixed count, and every
// search that backtracks a fixed length, so a body ends in milliseconds, or in a few seconds where
// it stalls, unless it loops without end (the bound stops it) or the program's own work on it
// stalls.
//
// The script's own work stays within what the engine does in well under a second: a body that may
// hold a text or an array whose text is too long for that is written a second time, tame, where
// such a value is only moved, kept, returned or thrown, never made text or walked by the engine in
// one call of its own (which no bound stops). So is a body with errors named or described by
// other errors (a chain of errors each named by the next, a name or message given an object or a
// getter that gives one, an error put on Error.prototype.name), whose text the engine makes one
// level a call, as deep as the chain goes, and every body after it, which may reach them through a
// prototype: the program takes such a text, the script never asks for it, nor gives such a value
// where the engine makes it text on its own (an array's length, a thrown object's line number, an
// index the holes of a join or a sort read).
//
// An error named by itself is written untamed (SelfNamedError, ErrorNamedByItself): its name or
// its message the error itself, or a getter of one that gives the error back or makes it a text
// (SELF_GIVING_GETTERS: the sort, Object.prototype's valueOf and toLocaleString, methods of
// texts, and reverse), or a plain object named by itself whose toString is the text of errors.
// It is kept, moved, thrown, caught and compared as any value, and made a text by String, by
// + '', by 'x' + it where it was caught, by a join, by the text of errors called on it and by a
// number made of it: every level of that text passes Error.prototype.toString, which is the
// program's, so the program raises a RangeError the script may catch once the C stack runs
// short, where a bare engine runs out of it: its process ends, and the comparison leaves such a
// body out (ComparedEngineProcess); one that only keeps, moves, throws or compares the error is
// compared. Reverse walks the length it reads, which no bound stops and which a later statement
// may make 2^32 - 1, so only ErrorNamedByItself's own error, which no other statement reaches, is
// given it.
//
// Four shapes that end the engine itself, whoever runs the body, are never written: a text
// doubled past 2^30 characters (the engine's count of its characters wraps); a second write of a
// name an object literal gave a getter and no setter, to it or an object inheriting it (the program
// guards accessors defined through the built-in functions, but not these); an array sorted by a
// comparator the engine calls whose comparator, or an item's valueOf or toString, shortens the
// array, replaces or deletes an item the sort has read, or writes items far past its end (the
// engine's sort goes on with items it no longer holds); and one of the engine's own functions made
// the getter, the setter, or the toString or valueOf, of a name that it or another of its own reads
// (pop as the getter of a length or an item, push as its setter, a method of texts or
// Object.prototype's toLocaleString as a toString, or as a valueOf beside a toString that is no
// function or gives an object from script code, Date.prototype.toJSON as a toISOString): they then
// call one another without end, with no frame of the script's or the program's between them, until
// the C stack runs out. So the arrays the grammar sorts by calls are a literal of numbers (or of a
// number and an object of fixed code, whose valueOf throws), or a local of a function of its own
// with a comparator of its own, which no statement of the body reaches; and the functions it makes
// such accessors and hooks are the program's replacements alone (REPLACED_BUILTINS, the text of
// errors among them; BuiltinCallingItself), whose nesting the program bounds, each on an object of
// the statement's own. The one engine's function of the third kind it writes there, a valueOf that
// makes its this a text (THIRD_KIND_VALUE_OFS), stands beside a toString that is one of the
// program's that make texts (TEXT_MAKERS), the sort among them, which gives its this back at every
// level and is bounded by the C stack left; and only where no statement of the input may have
// written over or deleted that toString (HookAsToStringBesideValueOf). The engine's functions that
// read their object stand elsewhere only where the program's own reads and writes of a run's
// values alone meet them, which look at such a function and call none that would call itself: a
// result's getter, the global object's getters beside a setter of an input, a thrown value's
// toString (EngineGetterOnResult, EngineSetterOnInput, ThrowWithLine), each written at the top of
// a body where no script code was written before, and ending it (writtenLast()); what it left on
// the global object the next body deletes first. Nor is a thrown value's lineNumber, its own or
// one it inherits, made a number by one of the engine's functions that make their object a text:
// every engine carrying an agent reads it at the throw, and ends there. Nor is one written that
// only another process could stop: a function that finds itself through the names of the
// functions around it and calls itself again from a finally block alone, once its stack has run
// out.
//
// Texts stay well inside the fuzzer's memory limit, should the program wrongly make them whole:
// one body of an input may hold a text of 2^26 characters, the others 2^25 at the most. The
// grammar counts a text it made (a literal, a doubling, a join of its own) by what it wrote,
// and what the holes of a join read (the indexes 0 and 1 every array and object inherits). The
// text of anything else (an object, a member read, an input, a caught value, a call's result) is
// made when the body runs, by script code the input may have put anywhere: a toString, valueOf
// or getter of the object itself or of a prototype it inherits, a name or message an error
// inherits. Such a text is counted as the longest any value the input put in an object, or any
// function it wrote, may give (objectBits()). A body reaches what the bodies before it left on
// the objects every body shares (the built-in prototypes and the global object), so those count
// too. Code that runs elsewhere than where it stands, or again (a function, an accessor, a
// callback, a loop), gives and stores what it reads when it runs, so where the input has such
// code, objects' texts, and the slots it writes, count as the longest text the body made so far
// (laterBits()). What such code appends to what it reads adds up at every run, up to what the
// bound lets it append (appended()); where it joins what it reads with more than a short text,
// or with more of what it reads, the text could double at every run: such a body is written
// tame.
//
// Every body starts with four variables (v0 an object, v1 an array, v2 an error, v3 a text) that
// the statements read and replace. A choice is one byte (FuzzChoices); the enumerations below
// number the options of each, so that a given body can be written from a fixed byte sequence.
class RelationBodyGrammar
{
public:
    // The relation a body is the text of: a rule's, by the type of its output, or a
    // constraint's.
    enum Output : uint8_t {
        NumberOutput,
        TextOutput,
        ListOutput,
        TruthOutput,
        TextListOutput,
        ConditionOutput,
        OUTPUT_COUNT
    };

    enum Statement : uint8_t {
        SetOutput, // out = V;
        SetSlot, // vK = V;
        Throw, // throw V;
        SetMember, // T.m = V;
        DefineAccessor, // Object.defineProperty(T, 'm', { get: G, set: S }) and the like
        Try, // try { B } catch (e) { B } finally { B }
        Callback, // B inside forEach, sort or replace
        Loop, // for (var iD = 0; iD < N; iD++) { B }
        Double, // vK = vK + vK, N times
        Nest, // vK = [vK], { a: vK } or an error named by vK, N times
        Grow, // vK.push(X) or a member of vK set to X, N times (GrowValue)
        SetLength, // vK.length = L;
        Push, // vK.push(V);
        NamedFunction, // vK = eval('(function NAME(n) { ... })');
        Call, // vK(N);
        Recursion, // (function rD(n) { if (n > 0) { rD(n - 1); } B })(N);
        // delete out; or delete T.m; or vK = delete R, R one of the built-in functions the program
        // replaces, written in one of DeleteWay's ways
        Delete,
        StallOnName, // an accessor that stalls on a relation's name (StallForm)
        GivePrototype, // the global object's prototype replaced (PrototypeForm)
        Stop, // a loop without end (StopForm), which the bound stops, one time in STOP_ODDS
        JoinLong, // var hD = [1, 2]; hD.length = L; void (hD + 'x'); L of JOIN_LENGTHS (JoinForm)
        // A function made by eval or new Function that calls itself again from its catch or
        // finally block (SelfCallForm), with an end of its own or without.
        SelfCallInHandler,
        // (function (p, q) { null.y; })(V, V); an error whose backtrace lists the two values
        // (ArgumentsForm)
        CallWithArguments,
        // A look at one of the built-in functions the program replaces (ReplacementForm)
        ReachReplacement,
        // A name written to a new object (NewObjectForm), on purpose one the body gave a getter
        // without a setter, which the new object inherits or not
        WriteNewObject,
        // var tD = new Error('t'), uD = 0; L try { S } catch (e) { } with L code the engine runs
        // at the throw of tD (ThrowTimeWay) that calls one of the built-in functions the program
        // replaces (REPLACED_BUILTINS) and keeps its answer in vK, and S a throw of tD
        // (ThrowSite)
        WorkAtAThrow,
        // vK = (function () { ... })(); where one of the engine's own functions calls the
        // program's function R (one of REPLACED_BUILTINS, or the accessor guard's setter) while
        // the engine holds a throw pending (PendingWay), as a setter or a callback or from a
        // function of the script's (PendingCall), given a value of PENDING_VALUES; the throw
        // caught or not (PendingEnd), and what was caught, the names of the object written and
        // what the value holds kept in vK
        WorkWhilePending,
        // vK = (function () { try { var o = { M }; P H S return 'none'; } catch (x) { return
        // String(x); } })(); with P making R, one of REPLACED_BUILTINS, the getter, the setter, the
        // toString or the valueOf of a name of o's own (BuiltinHookPlace), M and H o's own items,
        // or o itself as an item or as its length (BuiltinHookHolder), and S a read of that name
        // by the engine, by R or by another of them (BuiltinHookRead): the program's functions
        // then call one another with no frame of the script's between them, which the program
        // ends with a RangeError the script catches once they nest too deep, where a bare engine
        // runs out of its C stack. In a tame body only the kind of what was caught is kept.
        BuiltinCallingItself,
        // vK = (function () { try { var e = E; S return 'none'; } catch (x) { return String(x);
        // } })(); with E an error named by itself (SelfNaming), a getter of its name or message
        // any of SELF_GIVING_GETTERS, reverse among them, and S a making of its text
        // (ErrorTextRead): every level of that text passes the program's Error.prototype.toString,
        // which raises a RangeError the script catches once the C stack runs short, where a bare
        // engine runs out of it. In a tame body S is `void e;`: the text of errors may then be
        // one the input gave Error.prototype, of any length.
        ErrorNamedByItself,
        // out = H; out.__defineGetter__(N, F); with H an object, an array-like object or an error
        // (ResultHolder), N a name of READ_NAMES and F one of the engine's functions that read
        // their object (ENGINE_READERS), defined in EngineGetterWay's way; or the global object as
        // the result: this.__defineGetter__(N, F); this.__defineGetter__('out', {}.valueOf);. Only
        // the program's own reads of the result meet F, so the statement ends its body and is
        // written where no script code that could meet F runs after it (writtenLast()); otherwise
        // out = H; alone, or nothing for the global object.
        EngineGetterOnResult,
        // this.length = L; this.__defineGetter__(0, G); this.__defineSetter__(N, S); with L of
        // GLOBAL_LENGTHS, G of ITEM_GETTERS, S of INPUT_SETTERS and N a relation's input (the
        // body's own, the other kind's or the healthy rule's): only the program's own writes of
        // the input meet S, the null after the run and the healthy rule's input in a constraint's
        // run. Written last as EngineGetterOnResult is; the next body first deletes the length
        // and the item it left on the global object.
        EngineSetterOnInput,
        // var lD = T; P S E with T an object or an error (ThrownHolder) whose lineNumber is L
        // (LineForm) on it or on a prototype (LinePlace, P placing it there), thrown at S
        // (ThrowSite), caught or not (LineEnd); uncaught where writtenLast() lets it, T's toString
        // may be one of ENGINE_TEXT_MAKERS, which the program alone meets, making the run's error
        // (ThrownText). L is never made a number by one of the engine's functions that make their
        // object a text: every engine carrying an agent reads a thrown value's lineNumber at the
        // throw, and ends there.
        ThrowWithLine,
        STATEMENT_COUNT
    };

    enum Value : uint8_t {
        Number, // a number literal: NUMBERS
        Text, // a text literal: TEXTS
        LongText, // new Array(N).join(FILL)
        Slot, // vK
        Input, // the relation's input
        OutputValue, // the relation's output
        ArrayValue, // ArrayForm
        ObjectValue, // ObjectForm
        ErrorValue, // new KIND(V) or new KIND()
        Wrapper, // new String(V), new Number(V), new Boolean(V)
        DateValue,
        RegExpValue,
        FunctionValue,
        Caught, // the caught value inside a catch block, else this
        This,
        TextOf, // String(V), '' + V, [V].join()
        Concat, // V + TEXT
        Member, // V.m
        CallValue, // vK(N)
        Backtrack, // a regular expression test that backtracks
        Same, // (V === V)
        LibraryCall, // sq(V), the function GivePrototype's library gives every name
        LongNative, // an object whose text or members are long native calls (LongNativeForm)
        // (function () { var x = A; x.sort(C); return the texts of 1 / x[i] of its first and
        //     last twelve slots, and its length; })(), A of SORTED_NUMBERS, C of
        // SORT_COMPARATORS: numbers, -0 and NaN sorted by their difference, or by another
        // comparator
        SortedNumbers,
        // An object whose toString, valueOf or getter first catches a stack overflow and then
        // loops without end or returns (CaughtOverflowForm, CaughtOverflowEnd), where the
        // program makes its text or reads it after the engine has thrown
        CaughtOverflow,
        // (function () { var e = new KIND('m'); N return e; })(), N naming e by itself
        // (SelfNaming), a getter any of SELF_GIVING_GETTERS but reverse: kept, moved, thrown and
        // compared as any value, and made a text where a statement makes one
        SelfNamedError,
        VALUE_COUNT
    };

    // Where a member is set, read or given accessors.
    enum Target : uint8_t {
        SlotTarget,
        ErrorPrototype,
        ObjectPrototype,
        ArrayPrototype,
        StringPrototype,
        GlobalTarget, // this
        CaughtTarget, // the caught value inside a catch block, else this
        TARGET_COUNT
    };

    // Member names, in the order of their choice; ComputedMember is [V].
    enum MemberName : uint8_t {
        NameMember,
        MessageMember,
        ToStringMember,
        ValueOfMember,
        LineNumberMember,
        SourceIdMember,
        LengthMember,
        IndexMember, // [0]
        XMember,
        InputMember,
        OutputMember,
        OtherInputMember, // the input of a relation of the other kind
        OtherOutputMember,
        HealthyInputMember, // the names of the healthy rule every body is followed by
        HealthyOutputMember,
        ComputedMember,
        MEMBER_COUNT
    };

    enum AccessorForm : uint8_t {
        GetterOnly, // Object.defineProperty(T, K, { get: G })
        ConfigurableGetter, // ... { get: G, configurable: true }
        GetterAndSetter, // ... { get: G, set: S, configurable: true }
        SetterOnly, // ... { set: S, configurable: true }
        LegacyGetter, // T.__defineGetter__(K, G)
        LegacySetter, // T.__defineSetter__(K, S)
        // Object.defineProperty(T, 'rD', { value: 1 }); try { Object.defineProperties(T,
        //     { K: { get: G }, rD: { value: 2 } }); } catch (e) {}
        // a call refused part-way, after it defined the getter
        RefusedPartWay,
        ACCESSOR_FORM_COUNT
    };

    enum GetterForm : uint8_t {
        GetterReturns, // function () { return V; }
        GetterThrows, // function () { throw V; }
        GetterRecurses, // function () { return this[K]; }
        GetterChanges, // function () { vK = V; return V; }
        GetterRuns, // function () { B return V; }
        GETTER_FORM_COUNT
    };

    enum SetterForm : uint8_t {
        SetterStores, // function (w) { vK = w; }
        SetterThrows, // function (w) { throw V; }
        SetterRecurses, // function (w) { this[K] = w; }
        SetterRuns, // function (w) { B }
        SETTER_FORM_COUNT
    };

    // The accessors StallOnName leaves on a relation's name or on a name of the program's own
    // (PROGRAM_NAMES), on the global object or on Object.prototype; STALL is a search that
    // backtracks for seconds (BACKTRACK_COUNTS' last).
    enum StallForm : uint8_t {
        SetterStallsOnNull, // T.__defineSetter__(K, function (w) { if (w === null) { STALL; } });
        // var sD = 0; T.__defineGetter__(K, function () { return 1; });
        // T.__defineSetter__(K, function (w) { if (w === null && ++sD > 1) { STALL; } });
        SetterStallsLater,
        // Object.defineProperty(T, K, { get: function () { return STALL; },
        //     set: function (w) { STALL; }, configurable: true });
        AccessorsStall,
        GetterStalls, // T.__defineGetter__(K, function () { return STALL; });
        SetterStalls, // T.__defineSetter__(K, function (w) { STALL; });
        STALL_FORM_COUNT
    };

    // What LongNative's object makes a long native call, a search of LONG_CALL_LENGTHS items.
    enum LongNativeForm : uint8_t {
        NativeToString, // { length: L, toString: Array.prototype.indexOf }
        // (function () { var g = { length: L }; for (var k = 0; k < 12; k++) {
        //     g.__defineGetter__('p' + k, Array.prototype.indexOf); } return g; })()
        NativeGetters,
        // { length: J, toString: Array.prototype.join }, J of NATIVE_JOIN_LENGTHS: a join of an
        // object that is no array
        NativeJoin,
        LONG_NATIVE_FORM_COUNT
    };

    enum PrototypeForm : uint8_t {
        // if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } };
        //     lib.__proto__ = Object.prototype; this.__proto__ = lib; }
        LibraryPrototype,
        NullPrototype, // this.__proto__ = null;
        // LibraryPrototype, then Object.prototype.__defineGetter__('__proto__', function () {
        //     return null; });
        LibraryUnderProtoGetter,
        // if (Object.getPrototypeOf(this) !== null) { var define = Object.prototype.
        //     __defineGetter__; this.__proto__ = null; Object.prototype.__proto__ = this;
        //     define.call(this, '__proto__', function () { return null; }); }
        // Object.prototype inheriting the global object, which hides its prototype
        ObjectPrototypeInheritsGlobal,
        // LibraryPrototype, then an accessor of the global object's own under __proto__
        // (ProtoAccessorForm), which hides its prototype from a read of that name
        LibraryUnderGlobalProtoAccessor,
        PROTOTYPE_FORM_COUNT
    };

    // The accessor LibraryUnderGlobalProtoAccessor puts under __proto__ on the global object.
    enum ProtoAccessorForm : uint8_t {
        ProtoSetter, // this.__defineSetter__('__proto__', function (w) { });
        ProtoGetter, // this.__defineGetter__('__proto__', function () { return null; });
        // Object.defineProperty(this, '__proto__', { get: function () { return null; },
        //     set: function (w) { }, configurable: true });
        ProtoAccessors,
        // var pD = {}; Object.defineProperty(pD, '__proto__', { value: { get: function () {
        //     return null; }, configurable: true }, enumerable: true });
        // Object.defineProperties(this, pD);
        ProtoGetterAmongDescriptors,
        PROTO_ACCESSOR_FORM_COUNT
    };

    // How JoinLong makes the text of its array.
    enum JoinForm : uint8_t {
        JoinByPlus, // hD + 'x'
        JoinWithSeparator, // hD.join(JOIN_SEPARATORS), empty separators among them
        JoinByString, // String(hD)
        JoinForLocale, // hD.toLocaleString()
        JoinOfObject, // Array.prototype.join.call({ length: L }, JOIN_SEPARATORS)
        // var hD = [new Array(T).join('x')]; hD doubled to C items; void (hD.join('')); T of
        // JOIN_TEXT_LENGTHS, C of JOIN_TEXT_COPIES: few slots holding long texts
        JoinOfLongTexts,
        JOIN_FORM_COUNT
    };

    enum TryForm : uint8_t { TryCatch, TryFinally, TryCatchFinally, TRY_FORM_COUNT };

    // What ReachReplacement does with R, one of REPLACED_BUILTINS.
    enum ReplacementForm : uint8_t {
        ReplacementNames, // vK = Object.getOwnPropertyNames(R).join() + typeof R.prototype;
        ReplacementData, // R.__qt_data__.original(v0, 'x', {}); the engine's TypeError
        ReplacementConstructed, // vK = new R(v0, 'x', {}); the engine's TypeError
        REPLACEMENT_FORM_COUNT
    };

    // How WriteNewObject writes K and V to a new object kept in vK: K is one of the names the
    // body gave a getter without a setter (where it gave one, a first choice of two picks them),
    // or a member's name.
    enum NewObjectForm : uint8_t {
        LiteralMember, // vK = { K: V };
        AssignedMember, // vK = Object.create(T); vK[K] = V;
        ConstructorMember, // vK = new (function (w) { this[K] = w; })(V);
        EvalLiteralMember, // vK = eval('({ K: N })'); N of NUMBERS
        NEW_OBJECT_FORM_COUNT
    };

    // How Stop stops.
    enum StopForm : uint8_t {
        LoopWithoutEnd, // for (;;) {}
        // (function fD() { try { fD(); } catch (e) { for (;;) {} } })();
        // the stop comes on a full stack
        LoopAtTheDeepest,
        STOP_FORM_COUNT
    };

    // Where WorkAtAThrow's work W runs: code the engine runs where it makes a thrown object's
    // lineNumber a number, at the throw and again where the error leaves a callback.
    enum ThrowTimeWay : uint8_t {
        // Object.defineProperty(tD, 'lineNumber', { get: function () { W return 1; } });
        ErrorsOwnLineGetter,
        // Error.prototype.__defineGetter__('lineNumber', function () { W return 1; });
        ErrorPrototypeLineGetter,
        // Object.defineProperty(Object.prototype, 'lineNumber', { get: function () { W return 1;
        //     }, configurable: true });
        ObjectPrototypeLineGetter,
        LineValueOf, // tD.lineNumber = { valueOf: function () { W return 1; } };
        // tD.lineNumber = { valueOf: function () { return {}; }, toString: function () { W
        //     return '1'; } };
        LineToString,
        THROW_TIME_WAY_COUNT
    };

    // Where WorkAtAThrow throws tD.
    enum ThrowSite : uint8_t {
        PlainThrow, // throw tD;
        ThrowOutOfForEach, // [1].forEach(function () { throw tD; });
        ThrowOutOfComparator, // [2, 1].sort(function () { throw tD; });
        ThrowOutOfMap, // [1].map(function () { throw tD; });
        ThrowOutOfValueOf, // ({ valueOf: function () { throw tD; } }) - 1;
        THROW_SITE_COUNT
    };

    // Where WorkWhilePending's engine holds a throw pending when it calls R: o is the object it
    // writes, whose first write throws.
    enum PendingWay : uint8_t {
        // o = { length: 0 }; a setter of 0 that throws, R at 1; Array.prototype.push.call(o, 'x',
        //     V);
        PushCallsSetters,
        UnshiftCallsSetters, // likewise, Array.prototype.unshift.call(o, 'x', V);
        SpliceCallsSetters, // likewise, Array.prototype.splice.call(o, 0, 0, 'x', V);
        // o = { length: 2 }; a setter of 0 that throws and a getter of it giving V, R at 1;
        //     Array.prototype.reverse.call(o);
        ReverseCallsSetters,
        // o = {}; a getter of 0 that throws, R at length; Array.prototype.pop.call(o);
        PopCallsTheLengthSetter,
        ShiftCallsTheLengthSetter, // likewise, Array.prototype.shift.call(o);
        // JSON.parse('{"a": 1}', function (k, w) { if (k === 'a') { o = this; delete this.a;
        //     R at a; throw 'p'; } return w; });
        ParseCallsASetter,
        // a local error whose lineNumber getter throws, thrown in a try block whose finally block
        //     calls R, saved in a local, with V (its arguments R's own, as PENDING_ARGUMENTS)
        FinallyAfterALineGetterThrew,
        // o = { length: 1 }; a getter of 0 that throws; Array.prototype.I.call(o, R, V); I of
        //     PENDING_ITERATIONS calls R once more after the getter threw, with (null, 0, o):
        //     forEach, map, filter, some and every on V (their this), reduce and reduceRight on
        //     the global object with V before those (their first value)
        IterationCallsTheCallback,
        PENDING_WAY_COUNT
    };

    // How WorkWhilePending's engine reaches R: the accessor guard's setter is reached where o
    // inherits a getter without a setter, written in a finally block or in a callback.
    enum PendingCall : uint8_t {
        // R itself, at the name written or as the callback (the guard's setter: one write of its
        //     name in the callback below)
        RIsTheSetter,
        // function (w) { for (var k = 0; k < 3; k++) { j(w); } } at the name written, j being R
        //     saved in a local: the engine's own would call it while the throw is pending; as the
        //     callback, f = function () { for (var k = 0; k < 3; k++) { C } }, called twice
        //     before, which the engine then runs up to its first call of R: C is R's call on V
        //     with arguments of its own kind (PENDING_CALLS), or the write of the guard's name
        ScriptSetterCallsR,
        PENDING_CALL_COUNT
    };

    enum PendingEnd : uint8_t {
        PendingCaught, // try { W } catch (e) { c = 'caught ' + e; }
        PendingUncaught, // W, the throw leaving the body
        PENDING_END_COUNT
    };

    // Where BuiltinCallingItself puts R, one of REPLACED_BUILTINS, on its object o: as the accessor
    // of N, 'length' or '0' ('name' or 'message' where R is Error.prototype.toString, which reads
    // those), or as the hook the engine calls to make o a text or a number. The getters are given
    // no setter, and so get the accessor guard's.
    enum BuiltinHookPlace : uint8_t {
        HookAsLegacyGetter, // o.__defineGetter__(N, R);
        HookAsDefinedGetter, // Object.defineProperty(o, N, { get: R });
        HookAsSetter, // o.__defineSetter__(N, R);
        HookAsToString, // o.toString = R;
        HookAsValueOf, // o.valueOf = R;
        // o.toString = R; o.valueOf = V; V of THIRD_KIND_VALUE_OFS, which makes its this a text
        // again: where R is one of TEXT_MAKERS. R, the sort, gives its this back at every level,
        // never nested in itself: the program refuses it once the C stack runs short. Beside a
        // toString that is no function, or that gives an object from script code, such a valueOf
        // ends every engine, so V is written only where R is certain to be the program's: never
        // where the input may have written, defined or deleted a toString anywhere (or a name it
        // computes, or deleted Error.prototype.toString), which could reach Array.prototype's or
        // Error.prototype's (InputState::textHooksChanged). Else it is HookAsToString.
        HookAsToStringBesideValueOf,
        BUILTIN_HOOK_PLACE_COUNT
    };

    // What BuiltinCallingItself's o holds beside R, its own length among it, so that no length
    // or item it reads is one it inherits: each member written but the name R stands for. In a
    // tame body o also has a toString of its own that gives 't', unless R is its toString. Where R
    // is Error.prototype.toString, its items are 'name' and 'message' in place of 0 and 1.
    enum BuiltinHookHolder : uint8_t {
        HoldsNoItems, // var o = { length: 0 };
        HoldsItems, // var o = { length: 2, 0: 'a', 1: 'b' };
        // var o = { length: 2, 1: 'b' }; o[0] = o; (o[1] = o where R stands for 0)
        HoldsItself,
        // var o = { 0: 'a', 1: 'b' }; o.length = o; the length made a number by R as its valueOf
        // (HoldsItself for the other places, where o's valueOf is one it inherits)
        HoldsItselfAsItsLength,
        BUILTIN_HOOK_HOLDER_COUNT
    };

    // How BuiltinCallingItself has the engine read o.
    enum BuiltinHookRead : uint8_t {
        // o[N]; and o[N] = o; for a setter; o + ''; for a toString; o - 1; for a valueOf
        ReadPlainly,
        ReadAsText, // String(o);
        ReadBySort, // Array.prototype.sort.call(o);
        ReadByJoin, // Array.prototype.join.call(o);
        // Q.call(o, o, o); Q one of REPLACED_BUILTINS, R among them: o as the name, the separator,
        // the comparator or the descriptors Q reads
        ReadByCall,
        BUILTIN_HOOK_READ_COUNT
    };

    // How an error is named by itself: its name or its message the error itself, or a getter of
    // one that gives its this back (SELF_GIVING_GETTERS), or a plain object named by itself whose
    // toString is the text of errors. Making its text then makes it again, each level through
    // Error.prototype.toString, the program's. A getter is given a setter that does nothing, so
    // that the accessor guard gives it none and a write of its name answers alike on a bare engine.
    enum SelfNaming : uint8_t {
        NamedByItself, // var e = new KIND('m'); e.name = e;
        DescribedByItself, // var e = new KIND('m'); e.message = e;
        // var e = new KIND('m'); Object.defineProperty(e, 'name', { get: G, set: function (w) {
        //     }, configurable: true });
        NameGetterGivingItsThis,
        MessageGetterGivingItsThis, // likewise of 'message'
        // var e = { toString: Error.prototype.toString, message: 'm' }; e.name = e;
        ErrorTextOnAPlainObject,
        SELF_NAMING_COUNT
    };

    // How ErrorNamedByItself makes the text of its error e.
    enum ErrorTextRead : uint8_t {
        ErrorToString, // String(e);
        ErrorPlusText, // e + '';
        ErrorCaughtPlusText, // try { throw e; } catch (y) { 'x' + y; }
        ErrorJoined, // [e].join();
        ErrorByItsText, // Error.prototype.toString.call(e);
        ErrorMinusOne, // e - 1; its number made of its text
        ERROR_TEXT_READ_COUNT
    };

    // How many values CallWithArguments passes.
    enum ArgumentsForm : uint8_t {
        TwoArguments, // (function (p, q) { null.y; })(V, V);
        OneArgument, // (function (p) { null.y; })(V);
        ARGUMENTS_FORM_COUNT
    };

    // Where CaughtOverflow's code C (CaughtOverflowEnd) runs.
    enum CaughtOverflowForm : uint8_t {
        OverflowInToString, // { toString: function () { C } }
        OverflowInValueOf, // { valueOf: function () { C } }
        OverflowInGetter, // { get x() { C } }
        // [3, { valueOf: function () { throw 1; }, toString: function () { C } }].sort(
        //     function (p, q) { return p - q; }); the error leaves the comparator, and the item
        //     is an argument in the backtrace
        OverflowInSortedItem,
        // [{ toString: function () { C } }].forEach(function (x, i) { null.y; }); likewise
        OverflowInForEachItem,
        CAUGHT_OVERFLOW_FORM_COUNT
    };

    // What CaughtOverflow's code does. A loop without end is written for one choice of
    // STOP_ODDS, the code returning otherwise.
    enum CaughtOverflowEnd : uint8_t {
        // (function f() { try { f(); } catch (e) { } })(); return 'o';
        ReturnsAfterOverflow,
        // (function f() { try { f(); } catch (e) { } })(); for (;;) {}
        LoopsAfterOverflow,
        // (function f() { try { f(); } catch (e) { for (;;) {} } })(); return 'o';
        LoopsInTheDeepestCatch,
        CAUGHT_OVERFLOW_END_COUNT
    };

    enum CallbackForm : uint8_t {
        ForEachOfList, // [1, 2, 3].forEach(function (x, i) { B });
        ForEachOfSlot, // vK.forEach(function (x, i) { B });
        SortOfList, // [3, 1, 2].sort(function (p, q) { B return p - q; });
        ReplaceInText, // 'abcb'.replace(/b/g, function (m) { B return m; });
        // var oD = { length: L }; for (var jD = 0; jD < L; jD++) { oD[jD] = L - jD; }
        // Array.prototype.sort.call(oD, function (p, q) { W B return p - q; });
        // the engine's sort of an object that is no array, which calls on whatever the
        // comparator raised; W is SORT_COMPARATOR_WORK, work on names of the comparator's own
        SortOfObject,
        // (function () { var sortD = Array.prototype.sort; var oD = { length: 3, 0: 1, 1: 2,
        //     2: 3 }; function cD(x, y) { B S.call(oD, cD); return 0; } S.call(oD, cD); })();
        // S is sortD or Array.prototype.sort (SORT_NAMES)
        SortCallingItself,
        // for (var jD = 0; jD < L; jD++) { Array.prototype[jD] = L - jD; }
        // Array.prototype.sort(function (p, q) { W B return p - q; }); then the items deleted:
        // the engine sorts Array.prototype as an object that is no array
        SortOfArrayPrototype,
        // var oD = { length: L }; for (var jD = 0; jD < L; jD++) { oD[jD] = { n: L - jD,
        //     toString: function () { W return 'x' + this.n; } }; }
        // Array.prototype.sort.call(oD); the items compared by their texts
        SortOfObjectByText,
        CALLBACK_FORM_COUNT
    };

    // How SelfCallInHandler's function calls itself, C(a) below, in its try block and again in
    // its catch or finally block (TryForm): with an end, "if (n > 0) { C(n - 1); }", or
    // without, "C(n);", starting with n = N (RECURSION_DEPTHS).
    enum SelfCallForm : uint8_t {
        // var fD = eval('(function (n) { T })') or new Function('n', 'T'); fD(N);
        CallsByName, // fD(a)
        CallsThroughCall, // fD.call(null, a)
        CallsThroughCallee, // arguments.callee(a)
        // var fD = eval('(function () { var h = function (n) { T }; return h; })()'); fD(N);
        CallsThroughClosure, // h(a)
        CallsAsMethod, // var fD = eval('({ m: function (n) { T } })'); fD.m(N); this.m(a)
        CallsAsItem, // var fD = eval('[function (n) { T }]'); fD[0](N); fD[0](a)
        // var fD = {}; eval('fD.__defineGetter__(\'x\', function () { T })'); void fD.x;
        // fD.x, without an end
        CallsThroughGetter,
        // var fD = eval('({ toString: function () { T } })'); void String(fD);
        // String(fD), without an end
        CallsThroughToString,
        SELF_CALL_FORM_COUNT
    };
    enum SelfCallMaker : uint8_t { MadeByEval, MadeByNewFunction, SELF_CALL_MAKER_COUNT };
    enum SelfCallEnd : uint8_t { WithoutEnd, WithEnd, SELF_CALL_END_COUNT };

    enum NestForm : uint8_t { NestInArray, NestInObject, NestAsErrorName, NEST_FORM_COUNT };
    enum GrowForm : uint8_t { GrowByPush, GrowByMember, GrowByLongMember, GROW_FORM_COUNT };
    // What Grow adds each time: a number, a text or a variable.
    enum GrowValue : uint8_t { GrowNumber, GrowText, GrowSlot, GROW_VALUE_COUNT };
    enum DeleteForm : uint8_t {
        DeleteOutput, // delete out;
        DeleteMember, // delete T.m;
        DeleteReplacement, // vK = delete H.R; in one of DeleteWay's ways
        DELETE_FORM_COUNT
    };

    // How DeleteReplacement deletes R, one of REPLACED_BUILTINS, of its holder H (Array.prototype,
    // Object.prototype, Object or Function.prototype), the delete's answer kept in vK. A statement
    // of a block writes it in a getter, a callback, a with, a stop's finally, or a body before
    // another.
    enum DeleteWay : uint8_t {
        DeletePlainly, // vK = delete H.R;
        DeleteByEval, // vK = eval('delete H.R');
        DeleteByNewFunction, // vK = new Function('return delete H.R;')();
        DeleteByComputedName, // vK = delete H['R1' + 'R2'];, R cut in two halves
        // vK = delete Object.getPrototypeOf([]).R; Object.getPrototypeOf({}) for
        // Object.prototype, and its constructor for Object, Object.getPrototypeOf(function () {})
        // for Function.prototype
        DeleteThroughGetPrototypeOf,
        // vK = delete [].__proto__.R; ({}).__proto__ and its constructor, and
        // (function () {}).__proto__ for Function.prototype
        DeleteThroughProto,
        DeleteInWith, // vK = (function () { with (H) { return delete R; } })();
        DELETE_WAY_COUNT
    };

    enum ArrayForm : uint8_t {
        EmptyArray,
        ArrayOfOne,
        ArrayOfTwo,
        ArrayWithHole, // [V, , V]
        ArrayOfHole, // [, ]
        ARRAY_FORM_COUNT
    };

    enum ObjectForm : uint8_t {
        EmptyObject,
        ObjectWithMember, // { x: V }
        ObjectWithToString, // { toString: F }
        ObjectWithValueOf, // { valueOf: F }
        ObjectWithBoth, // { toString: F, valueOf: F }
        ObjectWithGetter, // { get x() { B return V; } }
        ObjectLikeError, // { name: V, message: V }
        OBJECT_FORM_COUNT
    };

    enum ErrorForm : uint8_t { ErrorWithMessage, ErrorWithoutMessage, ERROR_FORM_COUNT };

    enum FunctionForm : uint8_t {
        FunctionReturns, // function (p, q) { return V; }
        FunctionRunsAndReturns, // function (p, q) { B return V; }
        FunctionRuns, // function (p, q) { B }
        FUNCTION_FORM_COUNT
    };

    enum TextOfForm : uint8_t { StringOf, EmptyPlus, JoinOf, TEXT_OF_FORM_COUNT };

    // What EngineGetterOnResult gives its getter to.
    enum ResultHolder : uint8_t {
        ResultObject, // {}
        ResultArrayLike, // { length: 1, 0: 'z' }
        ResultArrayLikeOfTwo, // { length: 2, 0: 'y', 1: 'z' }
        ResultError, // new Error('m')
        ResultGlobal, // this, the result through a getter of out that gives its this back
        RESULT_HOLDER_COUNT
    };

    enum EngineGetterWay : uint8_t {
        EngineGetterByDefineGetter, // H.__defineGetter__(N, F);
        // Object.defineProperty(H, N, { get: F, configurable: true });
        EngineGetterByDefineProperty,
        ENGINE_GETTER_WAY_COUNT
    };

    // What ThrowWithLine's thrown value is.
    enum ThrownHolder : uint8_t {
        ThrownObject, // { message: 'm' }
        ThrownError, // new KIND('m'), KIND of ERROR_KINDS
        THROWN_HOLDER_COUNT
    };

    // The lineNumber ThrowWithLine gives its thrown value, its own or a prototype's.
    enum LineForm : uint8_t {
        LineAsNumber, // 7
        // a getter, function () { return 2; }, beside a setter that does nothing, so that the
        // accessor guard gives it none
        LineGetter,
        LineValueOfOfTheScript, // { valueOf: function () { return 3; } }
        // { valueOf: function () { return {}; }, toString: function () { return '4'; } }
        LineToStringOfTheScript,
        // { length: 0, valueOf: R }, R of TEXT_MAKERS: the program's, the sort giving its this
        // back, the others a text; what R reads is the object's own, so that nothing the input
        // put on Object.prototype is read: its length, or a name and a message (name: 'L',
        // message: '') where R is the text of errors
        LineValueOfOfTheProgram,
        LineToStringOfTheProgram, // { length: 0, toString: R }
        LINE_FORM_COUNT
    };

    enum LinePlace : uint8_t {
        LineOnTheThrownValue, // in the object's literal, or T.lineNumber = L
        LineOnObjectPrototype, // Object.prototype.lineNumber = L
        LineOnErrorPrototype, // Error.prototype.lineNumber = L
        LINE_PLACE_COUNT
    };

    enum LineEnd : uint8_t {
        LineUncaught, // S
        LineCaughtEmpty, // try { S } catch (e) { }
        LineCaughtKept, // try { S } catch (e) { vK = String(e.lineNumber); }
        LINE_END_COUNT
    };

    // Whether ThrowWithLine's value makes its text by one of the engine's own functions.
    enum ThrownText : uint8_t {
        ThrownTextPlain,
        ThrownTextOfTheEngine, // toString: X, X of ENGINE_TEXT_MAKERS
        THROWN_TEXT_COUNT
    };

    // The options of the literal choices, in order.
    static const QVector<QString> NUMBERS;
    static const QVector<QString> TEXTS;
    static const QVector<QString> LONG_TEXT_COUNTS;
    static const QVector<QString> LONG_TEXT_FILLS;
    static const QVector<QString> ERROR_KINDS;
    static const QVector<QString> WRAPPERS;
    static const QVector<QString> DATES;
    static const QVector<QString> REG_EXPS;
    static const QVector<QString> CALL_COUNTS;
    static const QVector<QString> BACKTRACK_COUNTS;
    static const QVector<QString> LOOP_COUNTS;
    static const QVector<QString> DOUBLE_COUNTS;
    static const QVector<QString> NEST_COUNTS;
    static const QVector<QString> GROW_COUNTS;
    static const QVector<QString> LENGTHS;
    static const QVector<QString> JOIN_LENGTHS;
    static const QVector<QString> NATIVE_JOIN_LENGTHS;
    static const QVector<QString> JOIN_SEPARATORS;
    static const QVector<QString> JOIN_TEXT_LENGTHS;
    static const QVector<QString> JOIN_TEXT_COPIES;
    static const QVector<QString> RECURSION_DEPTHS;
    static const QVector<QString> OBJECT_SORT_LENGTHS;
    static const QVector<QString> SORT_COMPARATOR_WORK;
    static const QVector<QString> SORT_NAMES;
    // The names themselves, written as script string literals by literal().
    static const QVector<QString> PROGRAM_NAMES;
    static const QVector<QString> REPLACED_BUILTINS;
    // Those of REPLACED_BUILTINS that make texts, and of them those a body may write over or
    // delete (a toString of a prototype), whose read may give another function or none.
    static const QVector<QString> TEXT_MAKERS;
    static const QVector<QString> CHANGEABLE_TEXT_MAKERS;
    // The engine's functions of the third kind: a valueOf that makes its this a text.
    static const QVector<QString> THIRD_KIND_VALUE_OFS;
    // The engine's functions that, as the getter of an error's name or message, give the error
    // back or make it a text, each level through the text of errors. The last, reverse, walks
    // the length it reads, which no bound stops: only ErrorNamedByItself's own error, which no
    // other statement reaches, is given it; SelfNamedError picks among the others.
    static const QVector<QString> SELF_GIVING_GETTERS;
    // The values WorkWhilePending's R is given, and the arguments R is called with in a finally
    // block (one for each of REPLACED_BUILTINS), where w is the value and d and ds descriptors of
    // a getter.
    static const QVector<QString> PENDING_VALUES;
    static const QVector<QString> PENDING_ARGUMENTS;
    // The engine's functions that call a callback once more after an item's getter threw, the
    // comparators s a function of the script's sorts by there, and its calls of R (one for each
    // of REPLACED_BUILTINS), on the value w.
    static const QVector<QString> PENDING_ITERATIONS;
    static const QVector<QString> PENDING_COMPARATORS;
    static const QVector<QString> PENDING_CALLS;
    static const QVector<QString> LONG_CALL_LENGTHS;
    static const QVector<QString> SORTED_NUMBERS;
    static const QVector<QString> SORT_COMPARATORS;
    // The engine's functions that read the object they are called on, and call themselves without
    // end where they read there an accessor that is one of them: the methods of arrays that read
    // its length and items, then those of ENGINE_TEXT_MAKERS, which make it a text.
    static const QVector<QString> ENGINE_READERS;
    static const QVector<QString> ENGINE_TEXT_MAKERS;
    // The names EngineGetterOnResult gives a getter: those the readers read, and another.
    static const QVector<QString> READ_NAMES;
    // The global object's length, its item's getter and the input's setter EngineSetterOnInput
    // writes.
    static const QVector<QString> GLOBAL_LENGTHS;
    static const QVector<QString> ITEM_GETTERS;
    static const QVector<QString> INPUT_SETTERS;

    static constexpr int STOP_ODDS = 4;
    static constexpr int MAX_BODIES = 4;
    static constexpr int MAX_STATEMENTS = 8;
    static constexpr int MAX_BLOCK_STATEMENTS = 3;
    static constexpr int SLOT_COUNT = 4;
    // How deep statement blocks and values nest; past it, a compound statement or value is
    // written as its shortest leaf.
    static constexpr int MAX_BLOCK_DEPTH = 3;
    static constexpr int MAX_VALUE_DEPTH = 3;

    // The text every body starts with, and the one it ends with.
    static const QString PROLOGUE;
    static const QString ENDING;

    struct Body
    {
        Output output = NumberOutput;
        QString text;
        // Why the body's value or error text may differ from a bare engine's by design (as
        // docs/relation-runs.md says where the program answers otherwise); empty when its
        // outcome is compared with a bare engine's. A bare engine that crashes or runs on is no
        // reason: the comparison runs it in a process of its own.
        QString differenceByDesign;
        // Where the body may replace the global object's prototype: in its own run, or also
        // in later runs, from a function it leaves behind. Every other run must leave the
        // prototype as it found it.
        enum GlobalPrototype : uint8_t { Kept, InItsRun, InLaterRuns };
        GlobalPrototype globalPrototype = Kept;

        bool isCondition() const { return output == ConditionOutput; }
        QString inputName() const;
        QString outputName() const;
    };

    // The names a rule body and a constraint body run with.
    static const QString RULE_INPUT;
    static const QString RULE_OUTPUT;
    static const QString CONDITION_INPUT;
    static const QString CONDITION_OUTPUT;
    static const QString HEALTHY_INPUT;
    static const QString HEALTHY_OUTPUT;

    // One to MAX_BODIES bodies, as n_choices write them.
    static QVector<Body> bodies(FuzzChoices &n_choices);

private:
    // Where a statement or value is written.
    struct Scope
    {
        int depth = 0;
        // Inside a loop, a callback, an accessor or any function: what is written may run many
        // times.
        bool repeated = false;
        bool inFunction = false;
        bool caught = false;
        // The log2 of how many times what is written here may run in one run of the body.
        int runBits = 0;
    };

    // A value's text and what it may be.
    struct Written
    {
        QString text;
        // Always a number, a text or a truth value, never an object that exists already.
        bool primitive = false;
        // An array or object holding a value that is not primitive.
        bool links = false;
        // The log2 of the most characters the value's text may have.
        int bits = 0;
        // Whether its text is made of what the body finds when it runs (a slot, a member, a name
        // of the global object, a caught value, a call's result, the text of an object), rather
        // than of what the grammar wrote alone.
        bool state = false;
        // Whether it may be an object the body found rather than made (so that writing a member
        // of it may write on an object every body reaches).
        bool found = false;
        // Whether its text is one the body reads as it is (a slot, a member, an object's text
        // where no code gives it what the body reads), which adds nothing to what it read.
        bool copy = false;
    };

    // What the bodies of one input leave the bodies after them.
    struct InputState
    {
        // The names given a getter without a setter so far, each with the number of
        // assignments the bodies may still make to it (see writable()).
        QHash<QString, int> getterOnly;
        // Whether a body holds a text longer than the engine makes in one call.
        bool longText = false;
        // Whether a body may have named errors by errors where the bodies after it reach them
        // (Error.prototype.name, a member of a prototype): those are written tame.
        bool errorsNamedByErrors = false;
        // What the bodies so far left on the objects every body reaches (the built-in
        // prototypes, the global object and what they hold): the log2 of the longest text a
        // value left there may have, or a function left there may give, where objects' texts
        // are made of it (a toString, a valueOf, an error's name or message, an index), and
        // where a member read may find it.
        int leftTextBits = 0;
        int leftMemberBits = 0;
        // Whether code left there gives what it reads when it runs: the text of an object, or
        // a slot it writes, may then be as long as any text of the body running it.
        bool leftGivesBackState = false;
        // Whether code left there may give one text of two it reads (an error's name and
        // message, a join's two holes, an array of two).
        bool leftJoinsState = false;
        // The slots (a bit each) code left there may write.
        uint8_t leftSlotWrites = 0;
        // Whether an index that the holes of an array or of an object no array read (0 or 1 of
        // Array.prototype, Object.prototype or the global object) may hold a value.
        bool leftIndexes = false;
        // Whether a function left there gives what it reads with a text added.
        bool leftAppendingCode = false;
        // Whether a body gave lineNumber, on an object every body reaches, a getter or an object
        // (whose valueOf or toString is code): the engine runs that code at the throw of every
        // error that inherits it, a stack overflow's among them, and then, in the function that
        // caught the overflow, looks at its event queue only after billions of turns of a loop
        // whose body runs no statement it tells of. Only another process could stop such a loop
        // near the bound (docs/relation-runs.md, "What only another process could stop").
        bool lineNumberCode = false;
        // Whether a body wrote such a loop anywhere. Not only in a handler of a stack overflow
        // or after one: once lineNumber has code, a throw may end in an overflow that the
        // function around any later loop catches (code that throws there throws again at its
        // own error's throw), in code or in an order the grammar does not follow.
        bool quietLoop = false;
        // Set where the bodies of the input are written again because they hold both: every
        // such loop is then written with a statement in its body, which the watch stops.
        bool quietLoopsTold = false;
        // Whether a body wrote, defined or deleted a toString on any object (or a name it
        // computes), or deleted Error.prototype.toString: on whatever object it lands (this in an
        // accessor of a prototype may be the prototype), the toString of Array.prototype or
        // Error.prototype may then be another function, or none, when a later statement, or an
        // earlier one run again, reads it.
        bool textHooksChanged = false;
        // Whether a body gave such a toString a valueOf of the third kind beside it
        // (HookAsToStringBesideValueOf). Where an input holds both, its bodies are written again
        // from the same choices with textHooksTold set, and that valueOf left out.
        bool changeableBesideValueOf = false;
        bool textHooksTold = false;
        // Whether a body wrote script code: a function, or a getter of an object literal. Only
        // where none was written does a statement put one of the engine's functions where the
        // program's own reads and writes alone meet it (writtenLast()).
        bool codeWritten = false;
        // What a body left on the global object that only the program's own reads and writes may
        // meet (EngineGetterOnResult, EngineSetterOnInput): the next body deletes it first.
        QString leftOnTheGlobalObject;
    };

    // The bodies of an input, written from n_choices into *n_input's state.
    static QVector<Body> bodiesWith(FuzzChoices &n_choices, InputState *n_input);

    RelationBodyGrammar(FuzzChoices &n_choices, Output n_output, bool n_tame, InputState *n_input);

    QString body();
    QString block(const Scope &n_scope);
    QString statement(const Scope &n_scope);
    QString accessor(const Scope &n_inner);
    QString tried(const Scope &n_inner);
    QString callback(const Scope &n_inner);
    QString doubling(const Scope &n_scope);
    QString nesting(const Scope &n_scope);
    QString growing(const Scope &n_scope);
    QString namedFunction(const Scope &n_scope);
    QString selfCallInHandler(const Scope &n_scope);
    QString callWithArguments(const Scope &n_scope);
    Written longNative();
    Written caughtOverflow();
    QString stallOnName(const Scope &n_scope);
    QString longJoin(const Scope &n_scope);
    QString globalPrototype(const Scope &n_scope);
    QString globalProtoAccessor(const Scope &n_scope);
    QString reachReplacement(const Scope &n_scope);
    QString workAtAThrow(const Scope &n_scope);
    QString workWhilePending(const Scope &n_scope);
    // One of PENDING_VALUES, whose text R may make; in a tame body, 0 for one that may be long.
    QString pendingValue();
    // The body of a function that calls n_replaced, one of REPLACED_BUILTINS, and returns a short
    // text of what it answered (what it caught, for connect and disconnect); n_count names a
    // count of its runs.
    QString workOn(const QString &n_replaced, const QString &n_count);
    QString builtinCallingItself(const Scope &n_scope);
    QString errorNamedByItself(const Scope &n_scope);
    // The text of an error named by itself, made in a function of its own; n_anyGetter lets
    // the getter be the last of SELF_GIVING_GETTERS, for an error no other statement reaches.
    QString selfNamedError(bool n_anyGetter);
    QString engineGetterOnResult(const Scope &n_scope);
    QString engineSetterOnInput(const Scope &n_scope);
    QString throwWithLine(const Scope &n_scope);
    // The lineNumber of n_form as ThrowWithLine writes it, as a value, or as the descriptor of an
    // accessor where *n_accessor is set.
    QString lineNumberValue(LineForm n_form, bool *n_accessor);
    // Whether a statement here may put one of the engine's functions that read their object where
    // the program's own reads and writes of a run's values alone meet it: at the top of the body,
    // where no script code was written before (InputState::codeWritten), which could meet the
    // function after the body, at the program's reads. Such a statement ends its body, or its
    // throw the run.
    bool writtenLast(const Scope &n_scope) const;
    // Notes a write, definition or delete of the member n_name on any object.
    void noteTextHookChange(MemberName n_name);
    // A text of n_caught, a value caught from the engine: its text; in a tame body, where its name
    // may be an error named by errors (Error.prototype.name), its kind alone.
    QString caughtText(const QString &n_caught) const;
    // The longest text caughtText() may give here: an error's name, which it may inherit from what
    // the input put on Error.prototype, and its message, which may hold a value's text; or the
    // text a toString of the input's gives.
    int caughtBits() const;
    QString newObject(const Scope &n_scope);
    QString deletion(const Scope &n_scope);
    QString replacementDeleted(const Scope &n_scope);
    QString stop();
    // The loop without end of the handler of a stack overflow, or after one: with a statement
    // in its body where a getter of the input's may give the overflow's line number
    // (InputState::lineNumberCode).
    QString loopWithoutEnd();
    // Notes the member n_name of the last target given code (a getter, or an object whose valueOf
    // or toString is code) where n_code.
    void noteLineNumberCode(MemberName n_name, bool n_code);
    // A value, its text counted (see the class comment).
    Written value(const Scope &n_scope, int n_depth);
    Written valueOfKind(int n_kind, const Scope &n_scope, int n_depth);
    // A value written around other values or a block, n_depth deep.
    Written compound(int n_kind, const Scope &n_scope, int n_depth);
    Written object(const Scope &n_scope, int n_depth);
    int slot();
    QString outputName() const;
    QString target(const Scope &n_scope);
    // The member written after a target (".name", "[0]", "[V]"); *n_name is its name when fixed.
    QString member(const Scope &n_scope, MemberName *n_name);
    // The member's name as a script string literal, and as the name itself.
    QString key(MemberName n_name) const;
    QString keyName(MemberName n_name) const;
    // A getter of n_name, on an object every body reaches where n_shared.
    QString getter(const Scope &n_scope, const QString &n_key, MemberName n_name, bool n_shared);
    QString setter(const Scope &n_scope, const QString &n_key);
    QString function(const Scope &n_scope, int n_depth);
    QString loopHead(const Scope &n_scope, const QString &n_count) const;
    // A search that backtracks, on a text of n_count characters.
    QString backtracking(const QString &n_count);
    const QString &option(const QVector<QString> &n_options);

    // What the grammar tells of the length of texts, so that no text passes what the engine can
    // count, and no text the engine makes in one call of its own (which no bound stops) passes
    // what it makes in well under a second. Slots holding a primitive value are followed one by
    // one; every array or object is taken to have the text of the longest (objectBits()).
    int slotBits(int n_slot) const;
    int longestBits() const;
    // The longest text the engine may make of an object here: what the input put in objects and
    // what its functions return, and where code that runs elsewhere gives what it reads, the
    // longest text made so far, two of them where it may give an object's text two parts.
    int objectBits() const;
    // The longest text code that runs elsewhere may give here, or store in a slot.
    int laterBits() const;
    // The longest text a value the body finds (a member, a name of the global object, a caught
    // value, a call's result) may have here: any the body holds, or the bodies before it left
    // where a member read finds it.
    int foundBits() const;
    // The bits of a join of 2^n_bits characters of its own whose holes may read the indexes the
    // input wrote on the objects every array inherits.
    int withHoles(int n_bits) const;
    // Notes a text the body makes.
    void noteText(int n_bits);
    // Notes a value put in an object as a member, where a member read finds it.
    void held(const Written &n_value);
    // Notes what code that runs elsewhere gives or stores as n_name (MEMBER_COUNT where it is no
    // member: a function's result), which objects' texts may take up.
    void givenBack(const Written &n_value, const Scope &n_scope, MemberName n_name);
    // Notes a value that holds the texts of two values, written where it may run again and
    // again: joined at every run, what it reads may grow without end.
    void noteJoin(const Written &n_first, const Written &n_second, const Scope &n_scope);
    // Notes n_value written as the member n_name of the object the last target() named.
    void noteTargetWrite(MemberName n_name, const Written &n_value);
    // Notes n_value written as a member or an item of the object in n_slot.
    void noteSlotWrite(int n_slot, const Written &n_value);
    // Notes n_value written on an object every body reaches.
    void noteShared(const Written &n_value, bool n_text);
    // Whether n_value adds to what it read: kept where it reads it again, it grows at every
    // run.
    bool grows(const Written &n_value) const;
    // Whether the text of n_value, made, is one the body reads as it is (Written::copy).
    bool copiedText(const Written &n_value) const;
    // The bits of a value of 2^n_bits characters that n_scope keeps where it reads it again at
    // its next run: what it adds to what it read may add up at every run.
    int appended(int n_bits, const Scope &n_scope) const;
    // A value assigned to a slot where n_scope writes it.
    void assign(int n_slot, const Written &n_value, const Scope &n_scope);
    // Notes that an array or object may now hold a text of 2^n_bits characters.
    void contain(int n_bits);
    // Notes that a value that is not primitive was put into another.
    void linked(const Scope &n_scope, int n_bits);
    // A value the engine makes text of, or walks, in one call of its own; in a tame body, a value
    // that may be too long for that is replaced by 0.
    QString processed(const Written &n_value) const;
    QString processedSlot(int n_slot) const;
    // processed(), for a value the engine makes text of: the text is made of what the body finds
    // when it runs.
    QString madeText(const Written &n_value, const Scope &n_scope);
    // n_value's text where it is stored or given as the member n_name, of an object every body
    // reaches where n_shared, which the engine converts on its own for some names (madeText()).
    QString convertedText(
        const Written &n_value, const Scope &n_scope, MemberName n_name, bool n_shared);
    // Notes a text made where n_scope writes it of what the body finds when it runs.
    void noteMadeOfState(const Scope &n_scope);

    // Whether the body may assign n_name here, on any object. A bare engine writes over a getter
    // without a setter that the program guards, where the program keeps it, so such an
    // assignment is not compared.
    bool writable(const QString &n_name, const Scope &n_scope);
    // Whether the body may write n_name here beside the getters of object literals. The engine
    // crashes on the second write to a property that has a getter and no setter, or to an
    // object inheriting it, whoever makes it, so a name given one is written once more at the
    // most, and never where the write may run again.
    bool writableBesideLiteralGetters(const QString &n_name, const Scope &n_scope);
    void getterOnly(const QString &n_name);
    // Notes a getter without a setter that the program guards, given n_name on n_holder, by
    // __defineGetter__ or by the other built-in functions.
    void guardedGetter(const QString &n_name, const QString &n_holder, bool n_byDefineGetter);
    // Where the names the body wrote reach a getter it guards on an object a bare engine answers
    // for otherwise (see GuardedGetter): the body is then not compared.
    void noteGuardedWrites();

    void byDesign(const QString &n_reason);
    void noteSetMember(MemberName n_name, const Written &n_value, const Scope &n_scope);
    // Notes n_value given as the member n_name of an object: set, or given by a getter.
    void noteMember(MemberName n_name, const Written &n_value, const Scope &n_scope);
    void namedByError();
    void globalObject();

    // The log2 of the most characters a text of this body may have.
    int mostTextBits() const;

    FuzzChoices *m_choices;
    InputState *m_input;
    Output m_output;
    // Written the second time, after the first found that the body may hold a text or an array
    // too long for the engine to make its text: nothing is then asked of such a value but to be
    // moved, kept, returned or thrown.
    bool m_tame;
    QString m_differenceByDesign;
    int m_slotBits[SLOT_COUNT];
    bool m_slotPrimitive[SLOT_COUNT];
    int m_containerBits;
    // The longest text the body may have made, whether it keeps it or not, and the longest of
    // those it made as texts (of values that are no objects).
    int m_longestBits;
    int m_textBits;
    // The longest text a value put in an object as a member may have.
    int m_heldBits;
    // The longest text an error's name or message may have, its own or one it inherits.
    int m_errorTextBits;
    // How many times the body wrote a read of what it finds when it runs (Written::state).
    int m_stateReads = 0;
    // Whether a slot may hold an object the body found rather than made.
    bool m_slotFound[SLOT_COUNT];
    // Whether the object the last target() named may be one every body reaches.
    bool m_targetShared = false;
    // Whether the body wrote on an object every body reaches: what it leaves there, later
    // bodies meet (InputState::leftTextBits and the rest).
    bool m_sharedWrites = false;
    // What it wrote there, where objects' texts are made of it and elsewhere: the longest text,
    // and whether an object or a function it made.
    int m_sharedTextBits = 0;
    int m_sharedMemberBits = 0;
    bool m_sharesMadeText = false;
    bool m_sharesMadeMember = false;
    // As InputState's, for this body and those before it.
    bool m_givesBackState;
    bool m_joinsState;
    uint8_t m_slotWrites;
    bool m_indexes;
    // Whether code that runs again and again joins what it reads with more than a short text.
    bool m_accumulates = false;
    // Whether a function gives what it read with a text added (this body's, or one left by an
    // earlier body).
    bool m_appendingCode;
    // Whether the body may hold an array whose text is longer than any memory, or an error
    // whose text the engine cannot make.
    bool m_huge = false;
    bool m_errorsNamedByErrors = false;
    // Whether the body may run out of stack, and whether it may catch what it threw: after a
    // caught stack overflow the program's own functions may find no room left.
    bool m_overflows = false;
    bool m_catches = false;
    // Whether the body may leave script code where a watched engine reads the line of a throw,
    // and whether it sorts numbers by a comparator a bare engine sorts them by without calls.
    bool m_lineCode = false;
    bool m_sortsNumbersWithoutCalls = false;
    Body::GlobalPrototype m_globalPrototype = Body::Kept;
    // A getter without a setter given through the built-in functions, which the program gives a
    // setter and a bare engine does not. A write of its name to an object inheriting it makes the
    // name that object's own on both, but where __defineGetter__ put it in place of a value the
    // holder held: a bare engine then refuses every write of the name. A write to the holder
    // leaves the getter here, where a bare engine writes over it.
    struct GuardedGetter
    {
        // Whether an object other than the built-in prototypes may hold it: the global object
        // among them.
        bool onAnyObject = false;
        bool byDefineGetter = false;
    };
    // The names given such a getter, in order.
    QMap<QString, GuardedGetter> m_guardedGetters;
    // The names the body wrote to new objects beside those every body's literals may write
    // (MADE_MEMBERS), and whether it assigned its output.
    QSet<QString> m_newObjectMembers;
    // The names the body may assign in code that runs again (a loop, a function, a callback),
    // where an assignment written before a getter may run after it; and whether it assigns a
    // computed name there, which may be any name.
    QSet<QString> m_repeatedWrites;
    bool m_repeatedComputedWrite = false;
    bool m_outputAssigned = false;
    // Whether the input wrote script code before the statement being written, and whether a
    // statement ended the body (writtenLast()).
    bool m_codeBefore = false;
    bool m_ended = false;
};

#endif // RELATIONBODYGRAMMAR_H
