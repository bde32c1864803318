#ifndef WPARAMETERRELATIONGROUPS_H
#define WPARAMETERRELATIONGROUPS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class wParameterRelationGroups;
}
class QTableWidgetItem;

// The variables of one side of a relation (inputs or outputs): one row per variable with its
// name and its value type, number or text. The widget checks nothing; the editor holding it
// does. It remembers whether anything was changed since its holder last cleared the mark.
class wParameterRelationGroups : public QWidget
{
    Q_OBJECT

public:
    explicit wParameterRelationGroups(QWidget *parent = nullptr);
    ~wParameterRelationGroups() override;

    void setReadOnlyLineEdit(bool n_readOnly);
    void setLable(QString n_text);
    void setIsChanged(bool n_changed);
    bool getIsChanged() const;
    void clear();

    // Names as typed, in row order. Read them before getTypes, which pairs each row with
    // the names last read or given.
    QList<QString> getParams();
    QHash<QString, QVariant::Type> getTypes();
    void setParams(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setParameterNames(QList<QString> n_names);
    QList<QString> getAllCells() const;

private slots:
    void on_btnAddParameter_clicked();
    void on_btnRemoveParameter_clicked();
    void on_twParameters_itemChanged(QTableWidgetItem *n_item);
    void onItemChange();

private:
    void addRow(const QString &n_name);
    QString rowName(int n_row) const;
    QString rowTypeText(int n_row) const;

    std::unique_ptr<Ui::wParameterRelationGroups> ui;
    int m_columnCount = 2;
    bool m_readOnly = false;
    bool m_isChanged = false;
    QList<QString> m_names;
    QHash<QString, QVariant::Type> m_types;

    const int m_nameKey = 1;
    const int m_typeKey = 3;
    const int m_numberKey = 6;
    const int m_textKey = 7;
};

#endif // WPARAMETERRELATIONGROUPS_H
