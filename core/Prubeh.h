#pragma once
// The progress note of a long operation (a PDF export, a repair), as model code asks for it:
// shown with its text until the operation ends; the user cannot close it. An operation that
// tells how far it got gets a bar on the note, and one that can stop gets a "Storno" button:
// meanwhile the program's windows repaint, while the clicks and keys meant for them are held
// off. The shell installs the note of the window system; without one nothing shows.
#include <QString>

class IPrubeh {
public:
    virtual ~IPrubeh() = default;
    // Shows the note with the text, or gives the note that shows the new text.
    virtual void Prubeh(const QString &text) = 0;
    virtual void KonecPrubehu() = 0;
    // The share of the work done (0 to 1) on the note's bar, with "Storno" when the operation
    // can stop; lets the windows repaint. True once the user has asked to stop.
    virtual bool PostupPrubehu(double podil, bool lzeZrusit) {
        (void)podil;
        (void)lzeZrusit;
        return false;
    }
};

namespace Prubeh {
// Installs an implementation and returns the previous one (nullptr: none).
IPrubeh *Nastav(IPrubeh *prubeh);
IPrubeh *Aktualni();
} // namespace Prubeh

// The note for the lifetime of a scope; Text changes what it says.
class tHlaseniOPrubehu {
public:
    explicit tHlaseniOPrubehu(const QString &text) { Text(text); }
    ~tHlaseniOPrubehu() {
        if (IPrubeh *p = Prubeh::Aktualni()) p->KonecPrubehu();
    }
    void Text(const QString &text) {
        if (IPrubeh *p = Prubeh::Aktualni()) p->Prubeh(text);
    }
    // How far the operation got (0 to 1); true once the user has asked to stop it.
    bool Postup(double podil, bool lzeZrusit) {
        IPrubeh *p = Prubeh::Aktualni();
        return p && p->PostupPrubehu(podil, lzeZrusit);
    }
    tHlaseniOPrubehu(const tHlaseniOPrubehu &) = delete;
    tHlaseniOPrubehu &operator=(const tHlaseniOPrubehu &) = delete;
};
