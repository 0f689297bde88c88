#pragma once
// One running program per user: a second start hands its command line to the running
// program and ends. The running program holds a lock file and listens on a local socket
// named from its main window's class name; the hand-off message is unchanged: the 32-bit
// tag, the byte length of the data, then every parameter in UTF-16 followed by a zero code
// unit and one more zero after the last. The receiver answers 1 when it took the
// parameters, 0 otherwise (before it is fully started, or for a wrong tag).
#include <QObject>
#include <QStringList>
#include <cstdint>

class QLocalServer;
class QLocalSocket;

inline constexpr const char *kTridaHlavnihoOkna = "HTW--K-B5D7F51D-B09F-488A-87E3-0BBE16983146";
inline constexpr uint32_t kZnackaPredani = 0x6D2AC478;

// The name of the running program's socket and lock: the class name, made unique for the
// user's folder (so a start with another home folder is another user).
QString NazevInstance();
// The data of the message and back (strings up to the first empty one).
QByteArray ZakodujParametry(const QStringList &parametry);
QStringList DekodujParametry(const QByteArray &data);

// Whether a running program answers under that name.
bool FindInstanceWindow(const QString &nazev);
// Sends the parameters and waits for the answer; true when the receiver answered 1.
bool SendCommandLine(const QString &nazev, uint32_t znacka, const QStringList &parametry);
// True when no other program runs for this user (this one then holds the lock for the rest
// of its run). Otherwise, with forwarding, the command line goes to the running one first.
bool NoOtherInstance(bool predat);
// The same on a lock file and socket name of the caller's choice.
bool NoOtherInstance(bool predat, const QString &zamek, const QString &nazev, const QStringList &parametry);

// The receiving side, run by the main window.
class tPrijemParametru : public QObject {
    Q_OBJECT
public:
    explicit tPrijemParametru(QObject *parent = nullptr);
    // Listens under the name; false when the socket cannot be created.
    bool Spust(const QString &nazev);
    // Parameters are taken only once the program is fully started.
    void NastavPripraveno(bool pripraveno) { fPripraveno = pripraveno; }

signals:
    // The parameters of a second start, in order (the program then comes to the front).
    void Prijato(const QStringList &parametry);

private:
    void Cti(QLocalSocket *s);
    QLocalServer *fServer = nullptr;
    bool fPripraveno = false;
};
