/*
 * Declares JSON readers as templates with a static `Read`, picked by type. `Weight` forwards to
 * `Form<T>`, while `Gust` inherits its reader from `Detail::Hidden`.
 */
namespace Korvalen::Json {
namespace Detail {
template <class T>
struct Hidden {
    static T Read(const Value& value);
};
} // namespace Detail
template <class T>
struct Form<Kite> {
    static T Read(const Value& value);
};
template <class T>
struct Weight {
    static T Read(const Value& value) { return Form<T>::Read(value); }
};
template <auto Most>
struct Under {
    template <class T>
    struct Tally {
        static T Read(const Json::Value& value);
    };
};
template <class T>
struct Gust : Detail::Hidden<T> {};
} // namespace Korvalen::Json
