#ifndef DSITEMKINDTABLE_H
#define DSITEMKINDTABLE_H

// Tables that dispatch on an item's kind. A table stores handlers of one plain signature that
// takes items as DSContentBaseGraphicsItem (or any class the item is reached through); each row is
// built from handlers that take the concrete class they work on. The row's thunk checks every item
// argument against that class once and calls the handler only when it fits; otherwise the call
// gives a value-initialised result (an empty string, false, nothing). So a handler never casts, and
// an item that claims another kind's type code is left alone.
//
//     using Writer = QString (*)(DSContentBaseGraphicsItem *item, Context *context);
//     QString WriteLine(DSContentLineGraphicsItem *line, Context *context);
//     const DSItemKindRow<Writer> kWriters[] = {
//         DSItemKind_Row<Writer, WriteLine>(DSContentBaseGraphicsItem::ItemTypeLine), ...};
//     if (const auto *row = DSItemKind_Find(kWriters, item->itemType))
//         text += row->handlers[0](item, &context);

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace DSItemKindDetail {

// The argument of type Stored as the handler's parameter of type Param: a pointer to another
// polymorphic class is checked and cast; anything else passes as it is.
template <typename Param, typename Stored>
Param fit(Stored arg, bool &fits)
{
    if constexpr (
        std::is_pointer_v<
            Param> && std::is_pointer_v<Stored> && !std::is_same_v<Param, Stored> && std::is_polymorphic_v<std::remove_pointer_t<Stored>>) {
        Param typed = dynamic_cast<Param>(arg);
        if (!typed)
            fits = false;
        return typed;
    } else {
        return arg;
    }
}

template <typename Stored, auto Handler>
struct Thunk;

template <typename R, typename... Stored, typename... Param, R (*Handler)(Param...)>
struct Thunk<R (*)(Stored...), Handler> {
    static_assert(sizeof...(Stored) == sizeof...(Param), "a handler takes the table's arguments");
    static R call(Stored... args)
    {
        bool fits = true;
        // Braced initialisation converts the arguments in order.
        const std::tuple<Param...> typed{fit<Param, Stored>(args, fits)...};
        if (!fits)
            return R();
        return std::apply(Handler, typed);
    }
};

} // namespace DSItemKindDetail

// Handler as a function of the table's signature Stored; nullptr stays nullptr (a kind that has
// nothing to do there).
template <typename Stored, auto Handler>
constexpr Stored DSItemKind_Handler()
{
    if constexpr (std::is_null_pointer_v<decltype(Handler)>)
        return nullptr;
    else
        return &DSItemKindDetail::Thunk<Stored, Handler>::call;
}

// One row: a type code and its handlers, of the signature Stored.
template <typename Stored, std::size_t N = 1>
struct DSItemKindRow {
    int type;
    Stored handlers[N];
};

template <typename Stored, auto... Handlers>
constexpr DSItemKindRow<Stored, sizeof...(Handlers)> DSItemKind_Row(int type)
{
    return {type, {DSItemKind_Handler<Stored, Handlers>()...}};
}

// The row of the type code; null when the table has none.
template <typename Row, std::size_t Count>
const Row *DSItemKind_Find(const Row (&table)[Count], int type)
{
    for (const Row &row : table) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

#endif
