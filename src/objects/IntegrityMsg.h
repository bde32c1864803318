/*
 * Describes a single result of a check as a type, a numeric code and a list of objects, and
 * defines the codes. The type and code come from the constructor and have no setter, while reasons
 * can still be appended. Reasons are shared pointers to const objects, so a message keeps them
 * alive but cannot change them through its list.
 */
#ifndef INTEGRITYMSG_H
#define INTEGRITYMSG_H

#include "BaseSelkoObj.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

// One finding of an integrity check: its type, its code and the elements it is about.
class IntegrityMsg
{
public:
    // The values rise with severity, so MSG_TYPE_ERROR (2) compares greater than MSG_TYPE_WARNING
    // (1). An int does not convert to this enum implicitly, so swapping type and code in a
    // constructor call fails to compile.
    enum MsgType { MSG_TYPE_INFORMATION = 0, MSG_TYPE_WARNING = 1, MSG_TYPE_ERROR = 2 };

    // The codes are keys of the error text table; 27 was never assigned.
    static constexpr int MSG_CODE_RULE_WITHOUT_RELATION = 1;
    static constexpr int MSG_CODE_RULE_WITHOUT_INPUT_PARAMETERS = 2;
    static constexpr int MSG_CODE_RULE_WITHOUT_OUTPUT_PARAMETERS = 3;
    static constexpr int MSG_CODE_RULE_INPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT = 4;
    static constexpr int MSG_CODE_RULE_OUTPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT = 5;
    static constexpr int MSG_CODE_RULE_INPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE
        = 6;
    static constexpr int MSG_CODE_RULE_OUTPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE
        = 7;
    static constexpr int MSG_CODE_RULE_ONE_INPUT_PARAMETER_IS_NULL = 8;
    static constexpr int MSG_CODE_RULE_ONE_OUTPUT_PARAMETER_IS_NULL = 9;
    // Codes do not form one range per element kind: constraint codes are 10 to 16 and 26, rule
    // codes 1 to 9, 17 to 19, 25, 28 and 29. A simple range test therefore cannot tell the kind.
    static constexpr int MSG_CODE_CONSTRAINT_WITHOUT_RELATION = 10;
    static constexpr int MSG_CODE_CONSTRAINT_WITHOUT_INPUT_PARAMETERS = 11;
    static constexpr int MSG_CODE_CONSTRAINT_INPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT
        = 12;
    static constexpr int
        MSG_CODE_CONSTRAINT_INPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE
        = 13;
    static constexpr int MSG_CODE_CONSTRAINT_ONE_INPUT_PARAMETER_IS_NULL = 14;
    static constexpr int MSG_CODE_CONSTRAINT_INPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION = 15;
    static constexpr int MSG_CODE_CONSTRAINT_WITH_SAME_SHORTNAME = 16;
    static constexpr int MSG_CODE_RULE_INPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION = 17;
    static constexpr int MSG_CODE_RULE_OUTPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION = 18;
    static constexpr int MSG_CODE_RULE_WITH_SAME_SHORTNAME = 19;
    static constexpr int MSG_CODE_CLASS_WITH_SAME_SHORTNAME = 20;
    static constexpr int MSG_CODE_PARAMETER_WITH_SAME_SHORTNAME = 21;
    static constexpr int MSG_CODE_RELATION_WITH_SAME_SHORTNAME = 22;
    static constexpr int MSG_CODE_RELATION_SHORTNAME_IS_EMPTY = 23;
    static constexpr int MSG_CODE_CLASS_NO_RELATIONS_STORAGE = 24;
    static constexpr int MSG_CODE_RULE_SHORTNAME_IS_EMPTY = 25;
    static constexpr int MSG_CODE_CONSTRAINT_SHORTNAME_IS_EMPTY = 26;
    // Because of the gap this is the 27th constant but has the value 28, so a code cannot serve as
    // a position in a list.
    static constexpr int MSG_CODE_RULE_SAME_OUTPUT_PARAMETERS = 28;
    static constexpr int MSG_CODE_RULE_SAME_INPUT_AND_OUTPUT_PARAMETERS_WITHOUT_UNIQ_PARAMETER = 29;

    IntegrityMsg(IntegrityMsg::MsgType n_msgType, int n_msgCode,
        QList<QSharedPointer<const BaseSelkoObj>> n_msgReasons);

    IntegrityMsg::MsgType getMsgType() const;
    int getMsgCode() const;
    // Returns a copy of the list; to extend the message itself, use addErrorReason.
    QList<QSharedPointer<const BaseSelkoObj>> getMsgReasons() const;

    void addErrorReason(QSharedPointer<const BaseSelkoObj> n_reason);
    void addAdditionalErrorReason(const QString &n_key, const QString &n_text);

private:
    MsgType m_msgType;
    int m_msgCode;
    QList<QSharedPointer<const BaseSelkoObj>> m_msgReasons;
    QHash<QString, QString> m_additionalReasons;
};

#endif // INTEGRITYMSG_H
