#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Framework/Utility/RcCallback.h"
#include "Helper/PickedIdStore.h"
#include "Helper/PrefKey.h"

namespace Quorin {

// Numbered formations (1 .. maxFormationId), each a row of up to slotCount slots holding an asset
// of type U (an IdAsset) or nothing. The selected formation lives in memory as
// listCurrentAsset(); every change saves it at once. T is the owning manager.
//
// Saved entries, all built on formationKey() (the composed key of the selection):
// - the selected number: the PickedIdStore entry under formationKey(), default 1;
// - formation n: an int array (PrefsIntArray) under formationEntryKey(n), one asset id per slot,
//   0 for an empty slot;
// - "defaults stored": a bool under kDefaultFlagPrefix + formationKey().
//
// Holds a callback to itself: not copyable or movable. No event is raised. Main thread only.
template <typename T, typename U>
class FormationSlots : public CurrentPickHolder<FormationSlots<T, U>> {
public:
    using AssetPtr = std::shared_ptr<U>;
    using AssetList = std::vector<AssetPtr>;

    static constexpr std::string_view kFormationEntryPrefix = "Formation";
    static constexpr std::string_view kDefaultFlagPrefix = "FormationDefault_";

    FormationSlots() = default;
    FormationSlots(const FormationSlots&) = delete;
    FormationSlots& operator=(const FormationSlots&) = delete;

    // Once, in the owner's start-up step: the selection's key is childPrefKeys followed by
    // FormationHelper; then the selected formation is read.
    void init(RcCallback<AssetPtr, int> assetGetter, int slotCount, int maxFormationId,
              std::span<const PrefKey> childPrefKeys) {
        assetGetter_ = std::move(assetGetter);
        slotCount_ = slotCount;
        maxFormationId_ = maxFormationId;
        const std::vector<PrefKey> keys = PrefKey(PrefKeyRoot::FormationHelper).addTo(childPrefKeys);
        currentPick_.init(1, [this] { reload(); }, keys);
        formationKey_ = currentPick_.mPrefKey().key;
        listCurrentAsset_.clear();
        reload();
    }

    // Once, after init: stores the default assets in every formation unless that was done on an
    // earlier start (true when it stored them). The flag and the formations land in one commit.
    bool setupDefault(std::span<const std::int32_t> listDefaultId) {
        const std::string flagKey = std::string(kDefaultFlagPrefix) + formationKey_;
        if (PrefsIntArray::GetBool(flagKey)) return false;
        engine::PrefStore::Batch batch;
        PrefsIntArray::SetBool(flagKey, true);
        engine::PrefStore::save();
        AssetList list;
        for (std::int32_t id : listDefaultId) list.push_back(getAsset(id));
        for (int n = 1; n <= maxFormationId_; ++n) saveFormation(list, n);
        return true;
    }

    const AssetList& listCurrentAsset() const { return listCurrentAsset_; }
    const std::string& formationKey() const { return formationKey_; }
    std::string formationEntryKey(int formationId) const {
        return std::string(kFormationEntryPrefix) + std::to_string(formationId) + std::string(PrefKey::kSeparator) +
               formationKey_;
    }
    int slotCount() const { return slotCount_; }
    int maxFormationId() const { return maxFormationId_; }

    // The first empty slot, else the next slot past the end, gets `asset`; saved. -1 and no
    // change when every slot is filled.
    int addToEmptySlot(const AssetPtr& asset) {
        for (int index = 0; index < slotCount_; ++index) {
            const auto i = static_cast<std::size_t>(index);
            if (i < listCurrentAsset_.size()) {
                if (listCurrentAsset_[i]) continue;
                listCurrentAsset_[i] = asset;
            } else {
                listCurrentAsset_.push_back(asset);
            }
            saveCurrent();
            return index;
        }
        return -1;
    }

    // Empties the first slot holding an asset of that id; nothing when none does.
    void remove(const AssetPtr& asset) {
        const int index = indexOf(asset);
        if (index >= 0) remove(index);
    }
    // Empties the slot (the row keeps its length) and saves; nothing outside the row.
    void remove(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= listCurrentAsset_.size()) return;
        listCurrentAsset_[static_cast<std::size_t>(index)] = nullptr;
        saveCurrent();
    }

    // Puts newAsset at `index`; when it is already in another slot, the two slots change
    // places. Saved. Nothing for an index outside the row.
    void replace(int index, const AssetPtr& newAsset) {
        if (index < 0 || static_cast<std::size_t>(index) >= listCurrentAsset_.size()) {
            engine::Log::error("FormationSlots", "replace outside the row: " + std::to_string(index));
            return;
        }
        const int other = indexOf(newAsset);
        auto& slot = listCurrentAsset_[static_cast<std::size_t>(index)];
        if (other >= 0)
            std::swap(slot, listCurrentAsset_[static_cast<std::size_t>(other)]);
        else
            slot = newAsset;
        saveCurrent();
    }

    // The whole row of the selected formation.
    void save(const AssetList& listAsset) { saveFormation(listAsset, currentPick_.currentId); }

    // A new number is saved and its formation read into listCurrentAsset().
    void setSelectedId(int newId) { currentPick_.setId(newId); }

    PickedIdStore<FormationSlots<T, U>>& mCurrentPick() override { return currentPick_; }
    const PickedIdStore<FormationSlots<T, U>>& mCurrentPick() const { return currentPick_; }

private:
    AssetPtr getAsset(int id) const { return assetGetter_ ? assetGetter_(id) : nullptr; }

    int indexOf(const AssetPtr& asset) const {
        if (!asset) return -1;
        for (std::size_t i = 0; i < listCurrentAsset_.size(); ++i)
            if (listCurrentAsset_[i] && listCurrentAsset_[i]->id == asset->id) return static_cast<int>(i);
        return -1;
    }

    // An id no asset has reads as an empty slot. A damaged row longer than a formation is cut
    // to slotCount, so no more than slotCount assets ever take effect.
    void reload() {
        listCurrentAsset_.clear();
        const std::vector<std::int32_t> ids = PrefsIntArray::GetIntArray(formationEntryKey(currentPick_.currentId));
        for (std::int32_t id : ids) listCurrentAsset_.push_back(id <= 0 ? nullptr : getAsset(id));
        if (listCurrentAsset_.size() > static_cast<std::size_t>(std::max(slotCount_, 0))) {
            engine::Log::report(engine::Log::Level::Error, "FormationSlots", formationEntryKey(currentPick_.currentId) + " holds " +
                                                     std::to_string(ids.size()) + " slots; only the first " +
                                                     std::to_string(slotCount_) + " are used");
            listCurrentAsset_.resize(static_cast<std::size_t>(std::max(slotCount_, 0)));
        }
    }

    void saveFormation(const AssetList& list, int formationId) {
        if (formationId == currentPick_.currentId) listCurrentAsset_ = list;
        std::vector<std::int32_t> ids;
        ids.reserve(list.size());
        for (const AssetPtr& asset : list) ids.push_back(asset ? asset->id : 0);
        PrefsIntArray::SetIntArray(formationEntryKey(formationId), ids);
        engine::PrefStore::save();
    }

    void saveCurrent() { saveFormation(listCurrentAsset_, currentPick_.currentId); }

    AssetList listCurrentAsset_;
    PickedIdStore<FormationSlots<T, U>> currentPick_;
    RcCallback<AssetPtr, int> assetGetter_;
    int maxFormationId_ = 0;
    int slotCount_ = 0;
    std::string formationKey_;
};

// A manager that keeps formations.
template <typename T, typename U>
class FormationHolder {
public:
    virtual ~FormationHolder() = default;
    virtual FormationSlots<T, U>& mFormation() = 0;
};

}  // namespace Quorin
