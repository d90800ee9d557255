#pragma once

#include "game/multiplayer/views/network_behaviour.h"

namespace engine::inline audio {
class Sound;
class AudioSource;
}
namespace engine::inline ui {
class Label;
class Slider;
}
namespace game::inline cat {
class CatMovement;
class kockaskript;
}

namespace game::inline multiplayer {

/// "Carrier of information": the networked cat's companion, beside its cat script. It streams where the cat is, tells
/// the other copies when it rides and what it wears, keeps the player's score in the property "Kills", and runs the
/// match's hunger: food falls a point a second, meals fill it, and a cat that starves pays for it at the bowl.
class prenosinfa : public NetworkBehaviour {
public:
    static constexpr float kFullFood = 300;

    static void Describe(Type<prenosinfa>& type);
    static void DescribeRemote(Remote<prenosinfa>& remote);

    // companion.cpp

    /// Hands points to the score: a change that the owner's own copy makes to its player's "Kills".
    void prenos(int amount);
    /// "Reward" for a prop knocked down or a balloon, for a television, and for a fire of candles.
    void odmena();
    void odmenaTV();
    void odmenaVanoce();
    void AddEnergy();

    void NotifyVehicle(bool key);
    void NotifyCarousel(bool key);
    void NotifySkateStart(std::string skateTag);
    void NotifySkateEnd(Vec3 position);

    /// The pose that the owner streamed last, for the puppet to follow.
    Vec3 GetRemotePosition() const { return position; }
    Quat GetRemoteRotation() const { return rotation; }
    /// How many poses have arrived, so that the puppet can tell a new one.
    int PosesReceived() const { return poses; }

    // hunger.cpp

    float Food() const { return jidlo; }
    /// Starving, or being fed at the bowl: points go the other way meanwhile.
    bool IsStarving() const { return konec; }

    bool Observed() const override { return true; }
    void WriteStream(StreamWriter& out) override;
    void ReadStream(StreamReader& in) override;

    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override;
    void OnTriggerStay(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Remote calls, as the protocol names them.
    void doSkore(int amount, services::PlayerRef player);
    void doSkoreReset(int, services::PlayerRef player);
    void prenosReset();
    void OnWeightChange(int id);
    void OnCostumeChange(int id);
    void OnVehicleStart();
    void OnVehicleEnd();
    void OnCarouselStart();
    void OnCarouselEnd();
    void OnSkateStart(std::string skateTag);
    void OnSkateEnd(Vec3 at);
    void OnFeedingStart();
    void OnFeedingEnd();
    /// Whether a call that only the other copies act on should act here.
    bool ActsAsRemote() const { return !IsMine(); }

    // hunger.cpp

    void Hunger();
    void Eat(float food);
    void ShowFood();
    /// Starving: pays, goes to the feeding place and sits at the bowl.
    void zrani();
    /// Waiting at the bowl for ten seconds.
    Routine Cekani();
    void NotifyFeedingStart();
    void NotifyFeedingEnd();
    void ToFeedingPlace();
    /// Pays once per `block` and then waits `seconds` before it pays again.
    void RewardOnce(int block, float seconds);

    Ref<kockaskript> kocka;
    Ref<CatMovement> catMovement;
    /// The moving object, with the character controller: what is streamed, and moved to the bowl.
    Ref<Object> player;
    /// The feeding place, tagged "Respawn".
    Ref<Object> spawnjidlo;
    /// The starving notice, the bowl, and the panel with the food bar.
    Ref<Object> GUIzrani, miska, foodPanel;
    /// 0 the countdown at the bowl, 1 the heading.
    std::vector<Ref<Label>> casLabel;
    Ref<Slider> foodSlider;
    Asset<Sound> zraniZvuk, ChramstZvuk;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    int poses = 0;
    /// When food last fell.
    float cas = 0;
    /// "Food", 0 to 300.
    float jidlo = 120;
    /// "End": starving, or being fed.
    bool konec = false;
    /// "Reward switched off": which of the touch rewards wait before they pay again.
    std::array<bool, 9> odmenaVypnuta{};
    bool naSkatu = false;
    bool isOnCarousel = false;
};

}
