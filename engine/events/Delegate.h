// Delegate: a callable pair of (object, function) that an Event calls.
//
// A delegate is two words: the target object (untyped; null for a free function) and a pointer to
// a small invoker generated for one member function (or free function) of the event's signature.
// Two delegates are equal when both words are equal, so the same object and member function always
// give equal delegates; this is what Event::Connect deduplicates and Event::Disconnect matches on.
//
// Make one with MakeDelegate:
//     MakeDelegate<&Frame::OnItemCreated>(this)   // a member function of *this
//     MakeDelegate<&RequestQuit>()                // a free function, no object
// The signature is taken from the function, so connecting it to an Event of another signature does
// not compile. A default-constructed delegate is empty; calling an empty delegate is a programming
// error. The delegate does not own or watch its object: lifetime is the EventReceiver's business.
#pragma once

namespace detail {

// Signature and target class of a free or member function pointer type.
template <class FunctionPointer>
struct DelegateTraits;

template <class R, class... Args>
struct DelegateTraits<R (*)(Args...)> {
    using Signature = R(Args...);
};
template <class R, class... Args>
struct DelegateTraits<R (*)(Args...) noexcept> {
    using Signature = R(Args...);
};
template <class R, class C, class... Args>
struct DelegateTraits<R (C::*)(Args...)> {
    using Signature = R(Args...);
    using Class = C;
};
template <class R, class C, class... Args>
struct DelegateTraits<R (C::*)(Args...) noexcept> {
    using Signature = R(Args...);
    using Class = C;
};
template <class R, class C, class... Args>
struct DelegateTraits<R (C::*)(Args...) const> {
    using Signature = R(Args...);
    using Class = const C;
};
template <class R, class C, class... Args>
struct DelegateTraits<R (C::*)(Args...) const noexcept> {
    using Signature = R(Args...);
    using Class = const C;
};

}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using ResultType = R;

    constexpr Delegate() = default;

    // A delegate calling Method on object (which must outlive every call).
    template <auto Method>
    static Delegate FromMember(typename detail::DelegateTraits<decltype(Method)>::Class* object) {
        using Class = typename detail::DelegateTraits<decltype(Method)>::Class;
        return Delegate(const_cast<void*>(static_cast<const void*>(object)), &InvokeMember<Class, Method>);
    }

    // A delegate calling the free function Function.
    template <auto Function>
    static Delegate FromFunction() {
        return Delegate(nullptr, &InvokeFunction<Function>);
    }

    R operator()(Args... args) const { return m_invoker(m_object, static_cast<Args&&>(args)...); }

    explicit operator bool() const { return m_invoker != nullptr; }
    friend bool operator==(const Delegate&, const Delegate&) = default;

private:
    using Invoker = R (*)(void*, Args...);

    Delegate(void* object, Invoker invoker) : m_object(object), m_invoker(invoker) {}

    template <class Class, auto Method>
    static R InvokeMember(void* object, Args... args) {
        return (static_cast<Class*>(object)->*Method)(static_cast<Args&&>(args)...);
    }

    template <auto Function>
    static R InvokeFunction(void*, Args... args) {
        return Function(static_cast<Args&&>(args)...);
    }

    void* m_object = nullptr;
    Invoker m_invoker = nullptr;
};

// MakeDelegate<&Class::Method>(object): a delegate for a member function, signature deduced.
template <auto Method>
auto MakeDelegate(typename detail::DelegateTraits<decltype(Method)>::Class* object) {
    using Signature = typename detail::DelegateTraits<decltype(Method)>::Signature;
    return Delegate<Signature>::template FromMember<Method>(object);
}

// MakeDelegate<&Function>(): a delegate for a free function, signature deduced.
template <auto Function>
auto MakeDelegate() {
    using Signature = typename detail::DelegateTraits<decltype(Function)>::Signature;
    return Delegate<Signature>::template FromFunction<Function>();
}
