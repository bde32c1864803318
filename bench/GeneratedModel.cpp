/*
 * Builds benchmark models as XML text from the inside out: parameters, rules and relations are
 * joined into strings, classText wraps them into classes, and modelText closes the whole. Each
 * builder fills in a GeneratedModel beside the text, so the ids to bind and the expected result
 * come from the same numbers that shaped the model. In every shape a rule adds one to the value
 * passed along, which starts at 1, so a chain of n rules ends at n + 1. The shape lists hand out
 * the builders; prepareRun loads a model and binds its ends, and gaveExpectedOutputs compares the
 * results once the caller has run the calculation.
 */
#include "GeneratedModel.h"

#include "MModel.h"

#include <iterator>

namespace {

// A parameter of a type other than a number, or a number with a default, beside the chains of
// a flat model; one of each in turn.
struct OtherParameter
{
    // Goes into the type attribute and into the short name as well.
    const char *type;
    // Null leaves the defaultValue attribute out of the tag.
    const char *defaultValue;
};

// The order sets the cycle that otherParameter walks. Each chain of a flat model brings one whole
// cycle, so another entry here means fewer chains in a flat model of the same size.
const OtherParameter OTHER_PARAMETERS[] = {
    { "integer", nullptr },
    { "integer", "3" },
    { "string", nullptr },
    { "string", "text" },
    { "boolean", nullptr },
    { "boolean", "true" },
    { "double", "2.50" },
    { "double", nullptr },
    { "string_list", nullptr },
};
const int OTHERS_PER_CHAIN = int(std::size(OTHER_PARAMETERS));
// Three rules need four parameters, hence the + 1 wherever the sub-class's share is reckoned.
const int SUB_CLASS_RULES = 3;

// The underscore keeps ids apart: place 12 of chain 1 is P1_12, place 2 of chain 11 is P11_2.
QString parameterId(int n_chain, int n_index)
{
    return QString("P%1_%2").arg(n_chain).arg(n_index);
}

// The parameters of one chain of rules, named n_namePrefix followed by their place in it.
QString chainParameters(int n_chain, int n_chainLength, const QString &n_namePrefix)
{
    QString parameters;
    // The last place is included, as a chain of n rules joins n + 1 parameters.
    for (int i = 0; i <= n_chainLength; ++i) {
        parameters += QString("<parameter id=\"%1\" shortName=\"%2%3\" type=\"double\"/>\n")
                          .arg(parameterId(n_chain, i), n_namePrefix)
                          .arg(i);
    }
    return parameters;
}

// The rules of one chain, each turning a parameter into the next through a relation of its own.
void appendChainRules(
    GeneratedModel &n_model, int n_chain, int n_chainLength, QString &n_rules, QString &n_relations)
{
    // Rule i reads place i and writes place i + 1: R2_0 takes P2_0 to P2_1 through F2_0. The last
    // rule writes place n_chainLength, so chainParameters must be called with the same chain and
    // length or a rule would name a parameter that does not exist.
    for (int i = 0; i < n_chainLength; ++i) {
        const QString suffix = QString("%1_%2").arg(n_chain).arg(i);
        n_rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"x:%2\" resultId=\"y:%3\" "
                           "relation=\"F%1\"/>\n")
                       .arg(suffix, parameterId(n_chain, i), parameterId(n_chain, i + 1));
        n_relations += QString("<relation id=\"F%1\" shortName=\"f%1\" relationType=\"simple\" "
                               "inObj=\"x:double\" outObj=\"y:double\">y = x + 1</relation>\n")
                           .arg(suffix);
        n_model.bareCalls.append({ "y = x + 1", { { "x", double(i) } }, "y" });
        ++n_model.rules;
    }
}

// A list element of a class: <tag/> when empty.
QString section(const QString &n_tag, const QString &n_content)
{
    if (n_content.isEmpty())
        return QString("<%1/>\n").arg(n_tag);
    // Both texts go in through a single arg() call, which does not search inserted text for
    // further place markers, so a % in the content would stay as it is.
    return QString("<%1>\n%2</%1>\n").arg(n_tag, n_content);
}

QString classText(GeneratedModel &n_model, const QString &n_id, const QString &n_name,
    const QString &n_parameters, const QString &n_rules, const QString &n_constraints,
    const QString &n_classes)
{
    // The text of sub-classes is built before that of the class around them, so classIds lists
    // inner classes first and the root last.
    n_model.classIds << n_id;
    return QString("<class id=\"%1\" shortName=\"%2\">\n").arg(n_id, n_name)
        + section("parameters", n_parameters) + section("rules", n_rules)
        + section("constraints", n_constraints) + section("classes", n_classes) + "</class>\n";
}

QString leafClass(GeneratedModel &n_model, int n_leaf, const QString &n_parameters,
    const QString &n_rules, const QString &n_constraints)
{
    return classText(n_model, QString("L%1").arg(n_leaf), QString("leaf %1").arg(n_leaf),
        n_parameters, n_rules, n_constraints, QString());
}

QString groupClass(GeneratedModel &n_model, const QString &n_id, const QString &n_children)
{
    return classText(n_model, n_id, "group " + n_id, QString(), QString(), QString(), n_children);
}

QString modelText(const QString &n_root, const QString &n_relations)
{
    return QString("<model formatXmlVersion=\"2.0\" id=\"{bench}\" shortName=\"bench\">\n%1"
                   "<relations>\n%2</relations>\n</model>\n")
        .arg(n_root, n_relations);
}

// The root holds only classes.
QString rootOf(GeneratedModel &n_model, const QString &n_classes)
{
    return classText(n_model, "root", "root", QString(), QString(), QString(), n_classes);
}

QString otherParameter(int n_index)
{
    // The table repeats: index 10 falls on entry 1, so Q10 is an integer with default 3 and the
    // short name pinteger10.
    const OtherParameter &kind = OTHER_PARAMETERS[n_index % OTHERS_PER_CHAIN];
    // The attribute brings its own leading space, so nothing is left over in the tag when there is
    // no default.
    const QString defaultValue = kind.defaultValue
        ? QString(" defaultValue=\"%1\"").arg(QLatin1String(kind.defaultValue))
        : QString();
    return QString("<parameter id=\"Q%1\" shortName=\"p%2%1\" type=\"%2\"%3/>\n")
        .arg(QString::number(n_index), QLatin1String(kind.type), defaultValue);
}

QString numberParameter(const QString &n_id)
{
    return QString("<parameter id=\"%1\" shortName=\"%1\" type=\"double\"/>\n").arg(n_id);
}

// Both ends are included: 0 to 3 gives four parameters.
QString numberParameters(const QString &n_prefix, int n_first, int n_last)
{
    QString parameters;
    for (int i = n_first; i <= n_last; ++i)
        parameters += numberParameter(n_prefix + QString::number(i));
    return parameters;
}

// One class holding a chain of n_rules rules, all bound to the one relation F; n_links gives the
// input and output links of rule i, numbered from 1.
GeneratedModel oneClassChain(int n_rules, const QString &n_parameters,
    const std::function<QPair<QString, QString>(int)> &n_links, const QString &n_variables,
    const QString &n_body, const QStringList &n_inputs, const QString &n_output)
{
    GeneratedModel model;
    QString rules;
    // Counting from 1 lets a link to i - 1 reach the start of the chain at 0.
    for (int i = 1; i <= n_rules; ++i) {
        const QPair<QString, QString> links = n_links(i);
        rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"%2\" resultId=\"%3\" "
                         "relation=\"F\"/>\n")
                     .arg(QString::number(i), links.first, links.second);
    }
    const QString relation
        = QString("<relation id=\"F\" shortName=\"f\" relationType=\"simple\" %1>%2</relation>\n")
              .arg(n_variables, n_body);
    model.text = modelText(
        classText(model, "root", "root", n_parameters, rules, QString(), QString()), relation);
    model.rules = n_rules;
    // Counted from the text because the shapes differ: for n rules the constant and lagged chains
    // have n + 2 parameters, the two-output chain 2n + 2.
    model.parameters = n_parameters.count(QLatin1String("<parameter "));
    model.inputs = n_inputs;
    model.outputs << n_output;
    // True only while body and links raise the wanted value by exactly one a rule from inputs of
    // 1. A new shape built here must keep to that.
    model.expectedOutput = 1.0 + n_rules;
    return model;
}

// K is bound to 1 like P0, so y = x + c adds one a rule: with three rules P0 to P3 hold 1, 2, 3,
// 4. K is an input of every rule, not a link in the chain.
GeneratedModel constantInputChain(int n_rules)
{
    return oneClassChain(
        n_rules, numberParameter("K") + numberParameters("P", 0, n_rules),
        [](int i) { return qMakePair(QString("x:P%1;c:K").arg(i - 1), QString("y:P%1").arg(i)); },
        "inObj=\"x:double;c:double\" outObj=\"y:double\"", "y = x + c", { "P0", "K" },
        QString("P%1").arg(n_rules));
}

// B carries its 1 through unchanged and A grows by it: with three rules A3 is 4 and B3 is 1. Each
// rule hangs on the one before it by two links, so the number of paths back to the start doubles
// with every rule.
GeneratedModel twoOutputChain(int n_rules)
{
    return oneClassChain(
        n_rules, numberParameters("A", 0, n_rules) + numberParameters("B", 0, n_rules),
        [](int i) {
            return qMakePair(QString("a:A%1;b:B%1").arg(i - 1), QString("c:A%1;d:B%1").arg(i));
        },
        "inObj=\"a:double;b:double\" outObj=\"c:double;d:double\"", "c = a + b; d = b;",
        { "A0", "B0" }, QString("A%1").arg(n_rules));
}

// Rule i reads X(i) and X(i - 1) and writes X(i + 1), so two starting values are needed and the
// ids run to n_rules + 1. From X0 = X1 = 1 the larger input is the newer one: X2 = 2, X3 = 3, and
// three rules end at X4 = 4.
GeneratedModel laggedChain(int n_rules)
{
    return oneClassChain(
        n_rules, numberParameters("X", 0, n_rules + 1),
        [](int i) {
            return qMakePair(QString("a:X%1;b:X%2").arg(i).arg(i - 1), QString("y:X%1").arg(i + 1));
        },
        "inObj=\"a:double;b:double\" outObj=\"y:double\"", "y = Math.max(a, b) + 1", { "X0", "X1" },
        QString("X%1").arg(n_rules + 1));
}

} // namespace

GeneratedModel chainsModel(int n_rules)
{
    const int chainLength = 50;
    const int groups = 10;
    // Only whole chains are made: 1020 rules asked for give 20 chains and 1000 rules, and fewer
    // than 50 give none. The size really reached is in model.rules, which sizeOf reads.
    const int chains = n_rules / chainLength;
    GeneratedModel model;
    QString relations;
    QVector<QString> leaves(groups);
    for (int chain = 0; chain < chains; ++chain) {
        QString rules;
        appendChainRules(model, chain, chainLength, rules, relations);
        // Chains are dealt to the groups in turn, so chains 0, 10 and 20 share G0 and group sizes
        // differ by one leaf at most. A group without leaves is still written.
        leaves[chain % groups]
            += leafClass(model, chain, chainParameters(chain, chainLength, "p"), rules, QString());
        model.parameters += chainLength + 1;
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        classes += groupClass(model, QString("G%1").arg(group), leaves.at(group));
    }
    model.text = modelText(rootOf(model, classes), relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

GeneratedModel richModel(int n_rules)
{
    const int chainLength = 20;
    const int groups = 10;
    const int subgroups = 5;
    // Four spellings of the same sum. With b at 1 each adds one, so it does not matter to the
    // result which of them a rule uses.
    const QStringList bodies = { "s = a + b", "s = b + a", "s = (a + b)", "s = a - (-b)" };
    // Rounded down to whole chains of 20, as in chainsModel.
    const int chains = n_rules / chainLength;
    GeneratedModel model;
    QString relations;
    for (int k = 0; k < bodies.size(); ++k) {
        relations += QString("<relation id=\"Fshared%1\" shortName=\"shared %1\" "
                             "relationType=\"simple\" inObj=\"a:double;b:double\" "
                             "outObj=\"s:double\">%2</relation>\n")
                         .arg(k)
                         .arg(bodies.at(k));
    }
    // The sign is escaped because this body stands inside XML; the bare call for the same
    // constraint below is plain script and has it unescaped. The two must be kept alike.
    relations += "<relation id=\"Fpositive\" shortName=\"positive\" relationType=\"constr\" "
                 "inObj=\"v:double\" outObj=\"flag:boolean\">flag = v &gt;= 0</relation>\n";
    QVector<QString> subgroupClasses(groups * subgroups);
    for (int chain = 0; chain < chains; ++chain) {
        // The step parameter is left out of model.inputs, so bindRun gives it no value and the run
        // depends on its default of 1.
        const QString step = QString("B%1").arg(chain);
        QString parameters = QString("<parameter id=\"%1\" shortName=\"step\" type=\"double\" "
                                     "defaultValue=\"1.00\"/>\n")
                                 .arg(step);
        parameters += chainParameters(chain, chainLength, "p");
        // The 21 parameters of the chain and its step.
        model.parameters += chainLength + 2;
        QString rules;
        for (int i = 0; i < chainLength; ++i) {
            // Neighbouring rules use different bodies, and each chain starts one further on: rule
            // 0 of chain 1 takes body 1, rule 3 of chain 2 takes 5 % 4 = 1.
            const int shared = (chain + i) % bodies.size();
            rules += QString("<rule id=\"R%1_%2\" shortName=\"r%2\" initId=\"a:%3;b:%4\" "
                             "resultId=\"s:%5\" relation=\"Fshared%6\"/>\n")
                         .arg(chain)
                         .arg(i)
                         .arg(parameterId(chain, i), step, parameterId(chain, i + 1))
                         .arg(shared);
            model.bareCalls.append(
                { bodies.at(shared), { { "a", double(i) }, { "b", 1.0 } }, "s" });
            ++model.rules;
        }
        const QString constraint
            = QString("<constraint id=\"K%1\" shortName=\"k%1\" initId=\"v:%2\" "
                      "relation=\"Fpositive\"/>\n")
                  .arg(chain)
                  .arg(parameterId(chain, chainLength));
        model.bareCalls.append({ "flag = v >= 0", { { "v", double(chainLength) } }, "flag" });
        // One flat list stands for the two levels, with the five subgroups of a group side by
        // side: chain 57 goes to slot 7, which the loop below reads as group 1, subgroup 2.
        subgroupClasses[chain % subgroupClasses.size()]
            += leafClass(model, chain, parameters, rules, constraint);
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        QString children;
        for (int sub = 0; sub < subgroups; ++sub) {
            children += groupClass(model, QString("G%1_%2").arg(group).arg(sub),
                subgroupClasses.at(group * subgroups + sub));
        }
        classes += groupClass(model, QString("G%1").arg(group), children);
    }
    model.text = modelText(rootOf(model, classes), relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

GeneratedModel flatModel(int n_parameters, int n_chainLength)
{
    const int perChain = n_chainLength + 1 + OTHERS_PER_CHAIN;
    // The sub-class's four parameters come off first, so that the total comes out at n_parameters.
    // That needs n_parameters to be at least 4, and a first chain fits only from n_chainLength +
    // 14 on.
    const int inRoot = n_parameters - (SUB_CLASS_RULES + 1);
    // For 1000 parameters and chains of 50, 996 are for the root at 60 a chain: 16 chains take 960
    // and the loop further down adds the other 36.
    const int chains = inRoot / perChain;
    GeneratedModel model;
    QString parameters;
    QString rules;
    QString relations;
    int others = 0;
    for (int chain = 0; chain < chains; ++chain) {
        // The chain's number is part of the prefix because all chains share one class here;
        // without it their short names would repeat.
        parameters += chainParameters(chain, n_chainLength, QString("p%1_").arg(chain));
        appendChainRules(model, chain, n_chainLength, rules, relations);
        for (int k = 0; k < OTHERS_PER_CHAIN; ++k)
            parameters += otherParameter(others++);
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, n_chainLength);
    }
    while (others + chains * (n_chainLength + 1) < inRoot)
        parameters += otherParameter(others++);

    // The sub-class holds a short chain of its own, numbered after the root's.
    QString subRules;
    // Using the first unused chain number keeps ids of parameters, rules and relations unique
    // across the model. These rules count in model.rules, but the chain's ends are not among the
    // inputs and outputs.
    appendChainRules(model, chains, SUB_CLASS_RULES, subRules, relations);
    const QString sub = classText(model, "S", "sub", chainParameters(chains, SUB_CLASS_RULES, "ps"),
        subRules, QString(), QString());

    model.parameters = n_parameters;
    model.text
        = modelText(classText(model, "root", "root", parameters, rules, QString(), sub), relations);
    model.expectedOutput = 1.0 + n_chainLength;
    return model;
}

GeneratedModel flatChainModel(int n_rules)
{
    // Exactly the size at which flatModel fits one chain with its other parameters and the
    // sub-class, leaving nothing to fill up. Change it together with the sums there.
    return flatModel(n_rules + 1 + OTHERS_PER_CHAIN + SUB_CLASS_RULES + 1, n_rules);
}

int ModelShape::sizeOf(const GeneratedModel &n_model) const
{
    // Any unit other than "parameters" counts rules.
    return unit == QLatin1String("parameters") ? n_model.parameters : n_model.rules;
}

QVector<ModelShape> modelShapes()
{
    return {
        { "chains", "chains: one-input rules, a relation per rule, two levels of classes", "rules",
            chainsModel },
        { "rich", "rich: deeper tree, two-input rules, shared relations, constraints, defaults",
            "rules", richModel },
    };
}

QVector<ModelShape> windowShapes()
{
    QVector<ModelShape> shapes = modelShapes();
    // The lambda fixes the chain length, as make takes only a size.
    shapes.append({ "flat",
        "flat: one class holding every parameter of mixed types, chains of 50 one-input rules, "
        "one small sub-class",
        "parameters", [](int n_parameters) { return flatModel(n_parameters, 50); } });
    return shapes;
}

QVector<ModelShape> chainShapes()
{
    return {
        { "constant", "each rule takes the output before it and a constant input", "rules",
            constantInputChain },
        { "two-outputs", "each rule takes the two outputs of the rule before it", "rules",
            twoOutputChain },
        { "lagged", "each rule takes the outputs of the two rules before it", "rules",
            laggedChain },
    };
}

void prepareRun(MModel &n_runner, const GeneratedModel &n_model)
{
    // The order matters: the root class is taken from the active model, which has to be the one
    // just loaded, and the binding comes last.
    n_runner.getModelManager().loadModel(n_model.text);
    n_runner.setRootClass(n_runner.getModelManager().getActiveModel()->getRootClass());
    bindRun(n_runner, n_model);
}

// Fresh parameter objects carry only an id, and for inputs the value, so the ids must match those
// in the loaded text. Nothing bound earlier is cleared here.
void bindRun(MModel &n_runner, const GeneratedModel &n_model)
{
    for (const QString &id : n_model.inputs) {
        QSharedPointer<MParameter> input = QSharedPointer<MParameter>::create();
        input->id = id;
        input->value = 1.0;
        n_runner.getInputs().bind(input);
    }
    for (const QString &id : n_model.outputs) {
        QSharedPointer<MParameter> output = QSharedPointer<MParameter>::create();
        output->id = id;
        n_runner.getOutputs().bind(output);
    }
}

bool gaveExpectedOutputs(MModel &n_runner, const GeneratedModel &n_model)
{
    for (const QSharedPointer<MParameter> &output : qAsConst(n_runner.getOutputs())) {
        // An exact comparison is sound because the values are small whole numbers, which a double
        // holds exactly. With no outputs bound the answer is true.
        if (output->value.toDouble() != n_model.expectedOutput)
            return false;
    }
    return true;
}
