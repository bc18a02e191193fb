// The one shape of a result that may fail: a value, or the reason it could
// not be had. Every room hands failures up in it, so a caller reads the
// same two questions everywhere (did it work? if not, why?) instead of an
// empty optional beside an out-parameter, an optional error, or a status
// written through a reference.
//
// A Result has no conversion to bool on purpose: an optional error is true
// when something went wrong, a value is true when something went right, and
// a Result that converted either way would read the wrong way round in one
// of those places. Ask Ok() or Failed().
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace core {

// The reason of a failure, on its way into a Result of any value type.
template <typename Reason>
struct Failure {
    Reason reason;
};

// Makes the failure `reason` stands for: `return Fail("--max needs ...");`.
template <typename Reason>
Failure<Reason> Fail(Reason reason)
{
    return {std::move(reason)};
}
inline Failure<std::string> Fail(const char* reason)
{
    return {reason};
}

// A value of T, or the Reason it could not be had (by default a sentence
// for the user).
template <typename T, typename Reason = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    template <typename From>
    Result(Failure<From> failure) : m_state(std::in_place_index<1>, Reason(std::move(failure.reason)))
    {
    }

    bool Ok() const { return m_state.index() == 0; }
    bool Failed() const { return !Ok(); }

    // The value; only when Ok().
    T& Value() { return std::get<0>(m_state); }
    const T& Value() const { return std::get<0>(m_state); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }

    // Why it failed; only when Failed().
    const Reason& Why() const { return std::get<1>(m_state); }

    // The failure, to hand up as the caller's own result of any value
    // type: `if (read.Failed()) return read.Passed();`.
    Failure<Reason> Passed() const { return {Why()}; }

private:
    std::variant<T, Reason> m_state;
};

// Done, or the Reason it could not be done.
template <typename Reason>
class [[nodiscard]] Result<void, Reason> {
public:
    Result() = default;
    template <typename From>
    Result(Failure<From> failure) : m_reason(Reason(std::move(failure.reason))), m_failed(true)
    {
    }

    bool Ok() const { return !m_failed; }
    bool Failed() const { return m_failed; }
    const Reason& Why() const { return m_reason; }
    Failure<Reason> Passed() const { return {m_reason}; }

private:
    Reason m_reason{};
    bool m_failed = false;
};

// What a Result<void> that worked holds: `return Done();`.
inline Result<void> Done()
{
    return {};
}

}  // namespace core
