/*
 * Shows text on one line in labels and list rows, cut with an ellipsis where it doesn't fit, while
 * the tooltip and the accessible description carry it whole. setText gives a label one Elider,
 * which holds the whole text and fits it again when the label's size or look changes; wholeText
 * reads it back from there. In lists, the delegate set by boundRows does the fitting.
 */
#include "platform/uioutsidetext.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>

namespace {

// Elider has no Q_OBJECT, so findChild can't tell it from another QObject child by type; this name
// is what singles it out.
const char elidedName[] = "outsideTextElider";

// Keeps a label's whole text and puts the part that fits into the label.
class Elider : public QObject
{
public:
    explicit Elider(QLabel &label)
        : QObject(&label)
        , m_label(label)
    {
        setObjectName(QLatin1String(elidedName));
        label.installEventFilter(this);
    }

    void setWhole(const QString &whole)
    {
        m_whole = whole;
        refresh();
    }

    const QString &whole() const { return m_whole; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_label) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::ContentsRectChange:
                refresh();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void refresh()
    {
        // Setting the label's text can send events that lead back here; the flag stops that
        // recursion.
        if (m_refreshing)
            return;
        m_refreshing = true;
        // A label not on screen has no width of its own yet: it keeps the
        // whole text until it is shown.
        QString fitted = m_whole;
        if (m_label.isVisible()) {
            // A negative indent means that the label works out its own, and counts as 0 here. With
            // contents 120 wide and an indent of 10, the text gets 110.
            const int indent = m_label.indent() > 0 ? m_label.indent() : 0;
            const int room = qMax(0, m_label.contentsRect().width() - indent);
            fitted = m_label.fontMetrics().elidedText(m_whole, Qt::ElideRight, room);
        }
        if (m_label.text() != fitted)
            m_label.setText(fitted);
        m_refreshing = false;
    }

    QLabel &m_label;
    QString m_whole;
    bool m_refreshing = false;
};

// Rows ask for no width of their own, so the view makes each as wide as
// itself and elides the text there.
class BoundedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(0);
        return size;
    }

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return OutsideText::shown(QStyledItemDelegate::displayText(value, locale));
    }
};

bool breaksLine(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

namespace OutsideText {

QString shown(const QString &text)
{
    // Each breaking character becomes one space, so the length stays the same: "a\r\nb" turns into
    // "a", two spaces and "b".
    QString out = text;
    for (QChar &c : out) {
        if (breaksLine(c))
            c = QLatin1Char(' ');
    }
    return out;
}

void setText(QLabel &label, const QString &text)
{
    auto *elider = label.findChild<Elider *>(QLatin1String(elidedName), Qt::FindDirectChildrenOnly);
    if (!elider) {
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(false);
        QSizePolicy policy = label.sizePolicy();
        // With Ignored, the layout sets the width whatever the text's length; otherwise a long
        // text could widen the window, and a cut one would change the size hint it was fitted to.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label.setSizePolicy(policy);
        elider = new Elider(label);
    }
    const QString whole = shown(text);
    label.setToolTip(whole);
    label.setAccessibleDescription(whole);
    elider->setWhole(whole);
}

QString wholeText(const QLabel &label)
{
    const auto *elider = label.findChild<Elider *>(QLatin1String(elidedName), Qt::FindDirectChildrenOnly);
    return elider ? elider->whole() : label.text();
}

void boundRows(QListWidget &list)
{
    // The view doesn't take ownership of a delegate, so the list is made its parent.
    list.setItemDelegate(new BoundedRowDelegate(&list));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setTextElideMode(Qt::ElideRight);
    list.setWordWrap(false);
}

void setRow(QListWidgetItem &item, const QString &text)
{
    const QString whole = shown(text);
    // The item keeps the text as given; the delegate's displayText replaces line breaks when the
    // row is drawn.
    item.setText(text);
    item.setToolTip(whole);
    item.setData(Qt::AccessibleDescriptionRole, whole);
}

} // namespace OutsideText
