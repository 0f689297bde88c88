#pragma once
// The progress note of a long operation (a PDF export, a repair), as model code asks for it:
// shown with its text until the operation ends; the user cannot close it. The shell installs
// the note of the window system; without one nothing shows.
#include <QString>

class IPrubeh {
public:
    virtual ~IPrubeh() = default;
    // Shows the note with the text, or gives the note that shows the new text.
    virtual void Prubeh(const QString &text) = 0;
    virtual void KonecPrubehu() = 0;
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
    tHlaseniOPrubehu(const tHlaseniOPrubehu &) = delete;
    tHlaseniOPrubehu &operator=(const tHlaseniOPrubehu &) = delete;
};
