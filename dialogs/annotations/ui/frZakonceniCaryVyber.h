#pragma once
// The line-end mark picker: an owner-drawn drop-down list of the 20 end marks, each with its
// picture. The item index is the mark kind.
#include <QImage>
#include <QStringList>
#include <QWidget>

class QComboBox;

class TfrZakonceniCary : public QWidget {
    Q_OBJECT
public:
    explicit TfrZakonceniCary(QWidget *parent = nullptr);

    static const QStringList &NazvyZakonceni();
    // The picture of a mark (32 x 16, transparent around), null outside 0..19.
    static QImage ObrazekZakonceni(int druh, QSize velikost = QSize(32, 16));

    QComboBox *eZakonceniCary = nullptr;
};
