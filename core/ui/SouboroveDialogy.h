#pragma once
// Qt's own file dialog as this program shows it. Out of the box it opens with its size, type
// and date columns as narrow as English texts need ("mp3Folder", "10/29/81 02:02PM"), or as a
// former session left them, so the Czech types ("Soubor prj", "Složka") and dates are cut.
#include <QFileDialog>
#include <QString>

class QApplication;
class QShowEvent;

namespace SouboroveDialogy {

// The size, type and date columns as wide as what they hold, the names taking what is left;
// once the folder is read, the dialog widens (within its screen) until the names fit too.
void Uprav(QFileDialog *d);

// Every file dialog the application shows, laid out by Uprav as it opens (the program opens
// them in many places, through Qt's static functions too).
void UpravujVsechny(QApplication *a);

} // namespace SouboroveDialogy

// Qt's own file dialog reads double quotes in the typed or picked name as a list of names
// ("Zahrada \"Novák\".prj" gives "Novák") and a "*" as a filter, while a file name here may
// hold any character but "/" and NUL. This dialog takes such a name as it stands: the file of
// that name when opening, that name (with the default suffix when it has none) when saving,
// asking first before it replaces a file. A name that ends with "/" names a folder: the
// dialog goes into it, or says it is not there. A whole path typed names that file, from any
// folder the dialog shows. Every other name goes Qt's own way.
class tSouborovyDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // The file chosen (the first, where several may be).
    QString Soubor() const;

    // As QFileDialog::getOpenFileName and getSaveFileName, through this dialog.
    static QString Otevrit(QWidget *rodic, const QString &titulek, const QString &start, const QString &filtr,
                           QString *vybranyFiltr = nullptr, Options volby = {});
    static QString Ulozit(QWidget *rodic, const QString &titulek, const QString &start, const QString &filtr,
                          QString *vybranyFiltr = nullptr, Options volby = {});

protected:
    void accept() override;
    void showEvent(QShowEvent *e) override;

private:
    // Whether Qt put only the file's name in place of the whole path the user typed: finding
    // the file such a path names, Qt's dialog shows its bare name, which the folder the dialog
    // shows would read as another file (or none).
    bool NahrazenaCesta(const QString &text) const;

    QString fSoubor;
    QString fNapsano;  // the name field's text as the user last typed it
    bool fSleduje = false;
};
