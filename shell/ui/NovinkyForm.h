#pragma once
// The news window: the changes of the program from "Novinky.txt" beside it. At start after an
// update it shows the versions the user has not seen (a check box shows them all); from the
// help menu it shows every version.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class TNovinkyForm : public QDialog {
    Q_OBJECT
public:
    // Reads the news file (a failure is shown; the window then stays empty).
    explicit TNovinkyForm(QWidget *parent = nullptr, const QString &soubor = QString());

    // The version the user has seen (0 shows everything and hides the check box).
    void Nastav(int aVidel);
    // Fills the text as the check box says.
    void Napln();

    QCheckBox *cbVse = nullptr;
    QPlainTextEdit *eText = nullptr;
    QPushButton *bZavrit = nullptr;

private:
    QStringList Data;
    int Videl = 0;
};
