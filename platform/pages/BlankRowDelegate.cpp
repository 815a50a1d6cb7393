#include "pages/BlankRowDelegate.h"

#include "pages/CodeColumnDelegate.h"

#include <QAbstractItemView>
#include <QVector>

namespace {

// A cell with nothing typed: blank, or an amount of zero.
bool blankCell(const QModelIndex &cell)
{
    const QString text = cell.data(Qt::DisplayRole).toString().trimmed();
    if (text.isEmpty())
        return true;
    bool isNumber = false;
    const double number = QString(text).remove(QLatin1Char(',')).toDouble(&isNumber);
    return isNumber && number == 0.0;
}

} // namespace

// Whether each row of a view's model is blank, for the view's delegates: read for a row when first
// asked and kept until the model changes that row (or its rows and columns).
class BlankRows : public QObject
{
public:
    explicit BlankRows(QAbstractItemView *view) : QObject(view), m_view(view)
    {
        setObjectName(QStringLiteral("blankRows"));
        // Told of a change before what the view made later hears of it (the fitting of its
        // columns), so that they read the rows as they now are.
        if (const QAbstractItemModel *model = view->model())
            watch(model);
    }

    // The view's own, made with the first delegate that asks.
    static BlankRows *of(QAbstractItemView *view)
    {
        for (QObject *child : view->children()) {
            if (auto *rows = dynamic_cast<BlankRows *>(child))
                return rows;
        }
        return new BlankRows(view);
    }

    bool isBlank(const QModelIndex &index)
    {
        const QAbstractItemModel *model = index.model();
        if (!model)
            return false;
        // A tree's rows are not kept: the tables have none below the top.
        if (index.parent().isValid())
            return BlankRowDelegate::rowIsBlank(*m_view, index);
        watch(model);
        const int row = index.row();
        if (row >= m_known.size())
            m_known.resize(model->rowCount()); // each new row Unknown
        if (row >= m_known.size())
            return BlankRowDelegate::rowIsBlank(*m_view, index);
        if (m_known.at(row) == Unknown)
            m_known[row] = BlankRowDelegate::rowIsBlank(*m_view, index) ? Blank : Filled;
        return m_known.at(row) == Blank;
    }

private:
    enum State : signed char
    {
        Unknown, // first: a row made by a resize
        Blank,
        Filled
    };

    void forgetAll() { m_known.clear(); }

    void watch(const QAbstractItemModel *model)
    {
        if (model == m_model)
            return;
        for (const QMetaObject::Connection &c : qAsConst(m_connections))
            disconnect(c);
        m_connections.clear();
        m_known.clear();
        m_model = model;
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &first, const QModelIndex &last) {
                                     const int end = qMin(last.row() + 1, m_known.size());
                                     for (int row = qMax(first.row(), 0); row < end; ++row)
                                         m_known[row] = Unknown;
                                 });
        const auto forget = [this]() { forgetAll(); };
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, forget)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, forget)
                      << connect(model, &QAbstractItemModel::rowsMoved, this, forget)
                      << connect(model, &QAbstractItemModel::columnsInserted, this, forget)
                      << connect(model, &QAbstractItemModel::columnsRemoved, this, forget)
                      << connect(model, &QAbstractItemModel::columnsMoved, this, forget)
                      << connect(model, &QAbstractItemModel::layoutChanged, this, forget)
                      << connect(model, &QAbstractItemModel::modelReset, this, forget)
                      << connect(model, &QObject::destroyed, this, [this]() {
                             m_model = nullptr;
                             forgetAll();
                         });
    }

    QAbstractItemView *m_view;
    const QAbstractItemModel *m_model = nullptr;
    QList<QMetaObject::Connection> m_connections;
    QVector<State> m_known;
};

BlankRowDelegate::BlankRowDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(parent))
        m_rows = BlankRows::of(view);
}

bool BlankRowDelegate::rowIsBlank(const QAbstractItemView &view, const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return false;
    for (int column = 0; column < model->columnCount(index.parent()); ++column) {
        if (qobject_cast<CodeColumnDelegate *>(view.itemDelegateForColumn(column)))
            continue;
        if (!blankCell(model->index(index.row(), column, index.parent())))
            return false;
    }
    return true;
}

void BlankRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_rows) {
        if (m_rows->isBlank(index))
            option->text.clear();
        return;
    }
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    if (view && rowIsBlank(*view, index))
        option->text.clear();
}
