#include "vocabulary/tab_list_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

TabListDelegate::TabListDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void TabListDelegate::setTabStop(int pixels)
{
    m_tabStop = pixels;
}

void TabListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString left = tab < 0 ? text : text.left(tab);
    const QString right = tab < 0 ? QString() : text.mid(tab + 1);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = opt.rect.adjusted(4, 0, -4, 0);
    const QRect leftRect(r.left(), r.top(), m_tabStop - 8, r.height());
    const QRect rightRect(r.left() + m_tabStop, r.top(), r.width() - m_tabStop, r.height());
    painter->drawText(leftRect, Qt::AlignLeft | Qt::AlignVCenter,
                      opt.fontMetrics.elidedText(left, Qt::ElideRight, leftRect.width()));
    painter->drawText(rightRect, Qt::AlignLeft | Qt::AlignVCenter, right);
    painter->restore();
}
