#pragma once
// The recently used project files, most recent first, kept in the settings under a key as
// "Count" and "File1", "File2", ... and shown in a fixed set of menu items (possibly none).
// The paths are kept as data: a menu item's caption only shows its path, the path itself
// travels in the item's data, so an "&" or a blank in a folder name never changes it.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;

class tRecentFiles {
public:
    tRecentFiles(const QString &klicRegistru, QList<QAction *> menu, int maxPocet);

    // Reads "Count" and then "File1".. up to the smaller of the two counts, without checking
    // that the files exist. A key written by an older version holds one list value "Files":
    // it is read when "Count" is missing, and the next Save replaces it.
    void Load();
    // Writes "Count" and "File1".. (the key is created when missing).
    void Save() const;
    // Writes the list as Save does, on a worker thread. The settings file is rewritten and
    // flushed to the disk, which on a busy disk takes tens of milliseconds, and opening a
    // project need not wait for it. The writes go out in the order they were asked for;
    // Load, Save, Dokonci and the destructor wait for those still under way, so nothing read
    // or written after them meets an older list, and the list is on the disk a moment after
    // the call, as it would be after Save.
    void UlozNaPozadi() const;
    // Waits for every write UlozNaPozadi has started (of any list).
    static void Dokonci();
    ~tRecentFiles();
    // The name goes to the top; a later entry naming the same file goes; the list is cut to
    // its maximum; the menu follows.
    void InsertFile(const QString &soubor);
    // Item i shows "&i. path" with the path in its data, enabled; items past the list show
    // "&i. -", disabled.
    void NastavMenu();

    const QStringList &Soubory() const { return fSoubory; }
    int MaxPocet() const { return fMaxPocet; }

    // Two names of one file compare equal in this form: the canonical path when the file
    // exists, else the absolute one. Letter case counts, as it does in this system's file
    // names (a spelling in other case names another file here).
    static QString PorovnavaciCesta(const QString &soubor);
    // The caption of menu item i (from 1) for a path ("-" for none); "&" in the path shows
    // as itself.
    static QString TextPolozky(int i, const QString &soubor);

private:
    QString fKlicRegistru;
    QList<QPointer<QAction>> fMenu;
    int fMaxPocet;
    QStringList fSoubory;
};
