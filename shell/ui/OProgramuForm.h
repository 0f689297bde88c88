#pragma once
// The about box: the program's name, version with the real bitness and build date, the data
// and settings folders (a click opens them in the file manager) and the libraries the program
// uses with their licences.
#include <QDate>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TOProgramuForm : public QDialog {
    Q_OBJECT
public:
    TOProgramuForm(QWidget *parent, const QDate &sestaveni);

    // "verze 6.27 (64bit) z 13. 12. 2026"
    static QString TextVerze(const QString &verze, int bitu, const QDate &sestaveni);

    QLabel *lVerze = nullptr;
    QLabel *lData = nullptr;
    QLabel *lKonfigurace = nullptr;
    QPlainTextEdit *mKnihovny = nullptr;
    QPushButton *bZavrit = nullptr;
};
