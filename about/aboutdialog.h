#pragma once

#include <QDialog>

class QPushButton;

namespace about {

// The About dialog frmAbout: the product's title and version, the maker, a description with the
// credit, the maker's web site and the system information tool. A modal top-level dialog with a
// fixed border and a close box; OK, Enter, Esc and the close box all close it.
class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Esc and the close box come here: they do what OK does.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void openWebSite();
    void startSysInfo();

    QPushButton *m_ok = nullptr;
};

} // namespace about
