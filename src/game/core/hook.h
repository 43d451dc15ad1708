#pragma once
// A call from a lower layer up to a higher one. The layer that calls it
// declares its hooks in one HookSet; the layer above installs each at load.
// Until then a hook does the least that keeps the game consistent: it returns
// its fallback (a value-initialised result unless one is given).
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

class HookSet;

class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* name() const { return name_; }
    virtual bool installed() const = 0;

protected:
    HookBase(HookSet& set, const char* name);
    ~HookBase() = default;

private:
    const char* name_;
};

// The hooks one layer calls; each hook registers itself, so the set knows them all.
class HookSet {
public:
    explicit HookSet(const char* layer) : layer_(layer) {}
    HookSet(const HookSet&) = delete;
    HookSet& operator=(const HookSet&) = delete;
    virtual ~HookSet() = default;

    const char* layer() const { return layer_; }
    const std::vector<const HookBase*>& hooks() const { return hooks_; }

private:
    friend class HookBase;
    const char* layer_;
    std::vector<const HookBase*> hooks_;
};

inline HookBase::HookBase(HookSet& set, const char* name) : name_(name) { set.hooks_.push_back(this); }

template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> final : public HookBase {
public:
    using Function = std::function<Result(Args...)>;

    Hook(HookSet& set, const char* name, Function fallback = {}) : HookBase(set, name), fallback_(std::move(fallback)) {}

    void install(Function function) { function_ = std::move(function); }
    bool installed() const override { return static_cast<bool>(function_); }

    Result operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>) return Result{};
    }

private:
    Function function_;
    Function fallback_;
};

// Every layer's HookSet, each made when first asked for.
class HookSets {
public:
    template <class Set>
    Set& get() {
        auto& set = sets_[std::type_index(typeid(Set))];
        if (!set) set = std::make_unique<Set>();
        return static_cast<Set&>(*set);
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [type, set] : sets_) visit(*set);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<HookSet>> sets_;
};

}  // namespace game
