#pragma once
// Named edits and drop-down lists of the databank's record editor and filter dialog (the
// names let tests and the scripted user find them).
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace PoleDatabanky {

inline QLineEdit *Edit(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

inline QComboBox *Seznam(QWidget *rodic, const char *jmeno, const QStringList &polozky) {
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}

} // namespace PoleDatabanky
