#include "GeneratedModel.h"

namespace {

QString parameterId(int n_chain, int n_index)
{
    return QString("P%1_%2").arg(n_chain).arg(n_index);
}

// The parameters p0 .. pN that one chain of rules links.
QString chainParameters(int n_chain, int n_chainLength)
{
    QString parameters;
    for (int i = 0; i <= n_chainLength; ++i) {
        parameters += QString("<parameter id=\"%1\" shortName=\"p%2\" type=\"double\"/>\n")
                          .arg(parameterId(n_chain, i))
                          .arg(i);
    }
    return parameters;
}

QString leafClass(
    int n_leaf, const QString &n_parameters, const QString &n_rules, const QString &n_constraints)
{
    return QString("<class id=\"L%1\" shortName=\"leaf %1\">\n<parameters>\n%2</parameters>\n"
                   "<rules>\n%3</rules>\n<constraints>\n%4</constraints>\n<classes/>\n</class>\n")
        .arg(n_leaf)
        .arg(n_parameters, n_rules, n_constraints);
}

QString groupClass(const QString &n_id, const QString &n_children)
{
    return QString("<class id=\"%1\" shortName=\"group %1\">\n<parameters/>\n<rules/>\n"
                   "<constraints/>\n<classes>\n%2</classes>\n</class>\n")
        .arg(n_id, n_children);
}

QString modelText(const QString &n_classes, const QString &n_relations)
{
    return QString("<model formatXmlVersion=\"2.0\" id=\"{bench}\" shortName=\"bench\">\n"
                   "<class id=\"root\" shortName=\"root\">\n<parameters/>\n<rules/>\n"
                   "<constraints/>\n<classes>\n%1</classes>\n</class>\n<relations>\n%2"
                   "</relations>\n</model>\n")
        .arg(n_classes, n_relations);
}

} // namespace

GeneratedModel chainsModel(int n_rules)
{
    const int chainLength = 50;
    const int groups = 10;
    const int chains = n_rules / chainLength;
    GeneratedModel model;
    QString relations;
    QVector<QString> leaves(groups);
    for (int chain = 0; chain < chains; ++chain) {
        const QString parameters = chainParameters(chain, chainLength);
        QString rules;
        for (int i = 0; i < chainLength; ++i) {
            const QString suffix = QString("%1_%2").arg(chain).arg(i);
            rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"x:%2\" resultId=\"y:%3\" "
                             "relation=\"F%1\"/>\n")
                         .arg(suffix, parameterId(chain, i), parameterId(chain, i + 1));
            relations += QString("<relation id=\"F%1\" shortName=\"f%1\" relationType=\"simple\" "
                                 "inObj=\"x:double\" outObj=\"y:double\">y = x + 1</relation>\n")
                             .arg(suffix);
            model.bareCalls.append({ "y = x + 1", { { "x", double(i) } }, "y" });
            ++model.rules;
        }
        leaves[chain % groups] += leafClass(chain, parameters, rules, QString());
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        classes += groupClass(QString("G%1").arg(group), leaves.at(group));
    }
    model.text = modelText(classes, relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

GeneratedModel richModel(int n_rules)
{
    const int chainLength = 20;
    const int groups = 10;
    const int subgroups = 5;
    const QStringList bodies = { "s = a + b", "s = b + a", "s = (a + b)", "s = a - (-b)" };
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
    relations += "<relation id=\"Fpositive\" shortName=\"positive\" relationType=\"constr\" "
                 "inObj=\"v:double\" outObj=\"flag:boolean\">flag = v &gt;= 0</relation>\n";
    QVector<QString> subgroupClasses(groups * subgroups);
    for (int chain = 0; chain < chains; ++chain) {
        const QString step = QString("B%1").arg(chain);
        QString parameters = QString("<parameter id=\"%1\" shortName=\"step\" type=\"double\" "
                                     "defaultValue=\"1.00\"/>\n")
                                 .arg(step);
        parameters += chainParameters(chain, chainLength);
        QString rules;
        for (int i = 0; i < chainLength; ++i) {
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
        subgroupClasses[chain % subgroupClasses.size()]
            += leafClass(chain, parameters, rules, constraint);
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        QString children;
        for (int sub = 0; sub < subgroups; ++sub) {
            children += groupClass(
                QString("G%1_%2").arg(group).arg(sub), subgroupClasses.at(group * subgroups + sub));
        }
        classes += groupClass(QString("G%1").arg(group), children);
    }
    model.text = modelText(classes, relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

QVector<ModelShape> modelShapes()
{
    return {
        { "chains", "chains: one-input rules, a relation per rule, two levels of classes",
            chainsModel },
        { "rich", "rich: deeper tree, two-input rules, shared relations, constraints, defaults",
            richModel },
    };
}
