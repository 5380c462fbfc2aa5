#pragma once

#include <QLocale>

namespace testsupport {

// Qt's default locale for one test, switched as the user's regional settings would switch it; the
// default that held before the guard comes back when the guard goes, however the test ends, so
// that no test leaves its settings to the next.
class LocaleGuard {
public:
    LocaleGuard() = default;
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_before); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

    // Switches again within the guarded test.
    void set(const QLocale &locale) { QLocale::setDefault(locale); }

private:
    QLocale m_before;
};

} // namespace testsupport
