// A configuration reply fills the window; the user edits some boxes; the
// update works out its requests. An untouched window sends nothing, and no
// typed value can add a pair to a request.
#include "config/configrules.h"
#include "state/devicesession.h"
#include "fuzzcheck.h"

#include <QSet>

namespace {

// The parameter names each kind of request may carry.
QSet<QString> namesOf(ConfigRules::UpdateStep::Kind kind)
{
    using Step = ConfigRules::UpdateStep;
    switch (kind) {
    case Step::Name: return {QStringLiteral("ld")};
    case Step::Host: return {QStringLiteral("ls")};
    case Step::Account: return {QStringLiteral("li")};
    case Step::Mode: return {QStringLiteral("k8F")};
    case Step::Port: return {QStringLiteral("lh")};
    case Step::Dhcp: return {QStringLiteral("k16")};
    case Step::Addresses: {
        QSet<QString> names;
        for (const char *n : {"k00", "k01", "k02", "k03", "k0A", "k0B", "k0C", "k0D", "k0E", "k0F", "k10", "k11",
                              "k57", "k58", "k59", "k5A"})
            names << QString::fromLatin1(n);
        return names;
    }
    }
    return {};
}

void checkStep(const ConfigRules::UpdateStep &step)
{
    FUZZ_CHECK(step.query.startsWith(QLatin1Char('?')));
    FUZZ_CHECK(!step.query.contains(QLatin1Char('#')));
    const QStringList pairs = step.query.mid(1).split(QLatin1Char('&'));
    const QSet<QString> allowed = namesOf(step.kind);
    QSet<QString> seen;
    for (const QString &pair : pairs) {
        FUZZ_CHECK(pair.count(QLatin1Char('=')) == 1);
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        FUZZ_CHECK(allowed.contains(name));
        FUZZ_CHECK(!seen.contains(name));
        seen << name;
    }
    if (step.kind == ConfigRules::UpdateStep::Addresses)
        FUZZ_CHECK(pairs.size() % 4 == 0 && pairs.size() >= 4);
    else
        FUZZ_CHECK(pairs.size() == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> pieces = fuzzPieces(fuzzBytes(data, size));
    const QString reply = QString::fromLatin1(pieces.at(0));

    const ConfigSnapshot snapshot = ConfigRules::readConfiguration(DeviceRecordSet(reply));
    ConfigRules::ConfigForm form = ConfigRules::shownForm(snapshot);

    // The window as filled: when it passes the checks, nothing is sent.
    if (ConfigRules::validate(form).isEmpty())
        FUZZ_CHECK(ConfigRules::planUpdate(form, snapshot, snapshot.name).isEmpty());

    // The pieces after the reply are typed into the boxes in turn; an empty
    // piece leaves its box as it is.
    QString *boxes[] = {&form.name, &form.port, &form.host, &form.account, &form.ip[0], &form.ip[1], &form.ip[2],
                        &form.ip[3], &form.mask[0], &form.mask[1], &form.mask[2], &form.mask[3], &form.gateway[0],
                        &form.gateway[1], &form.gateway[2], &form.gateway[3], &form.dns[0], &form.dns[1],
                        &form.dns[2], &form.dns[3]};
    const qsizetype typedCount = qMin(pieces.size() - 1, qsizetype(std::size(boxes)));
    for (qsizetype i = 0; i < typedCount; ++i) {
        if (!pieces.at(i + 1).isEmpty())
            *boxes[i] = QString::fromUtf8(pieces.at(i + 1));
    }
    if (pieces.size() > qsizetype(std::size(boxes)) + 1 && !pieces.last().isEmpty()) {
        const uchar choice = uchar(pieces.last().at(0));
        form.mode = choice % 4 != 0 ? std::optional(OperatingMode(choice % 4 - 1)) : std::nullopt;
        form.dhcp = (choice & 0x10) != 0;
    }

    ConfigRules::validate(form);
    const QList<ConfigRules::UpdateStep> steps = ConfigRules::planUpdate(form, snapshot, snapshot.name);
    ConfigSnapshot kept = snapshot;
    DeviceSession session;
    session.deviceName = snapshot.name;
    for (const ConfigRules::UpdateStep &step : steps) {
        checkStep(step);
        ConfigRules::applyUpdateStep(step, form, kept, session);
    }
    return 0;
}
