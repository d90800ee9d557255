#pragma once

#include "engine/scene/component.h"
#include "game/cat/script/level_end.h"
#include "game/cat/script/level_score.h"
#include "game/foundation/duration_timer.h"
#include "game/world/rides/carousels.h"

namespace engine::inline animation {
class Animator;
}
namespace engine::inline audio {
class Sound;
}
namespace engine::inline physics {
class CharacterController;
}
namespace engine::inline render {
class Camera;
}
namespace engine::inline ui {
class Image;
class Slider;
}

namespace game::inline cat {

class CatMovement;

/// "Cat script": the cat's part in a level. It reads the buttons, jumps, pauses, and answers what it touches and the
/// quests that it takes on. Each concern has a section below and a file of its own in script/.
class kockaskript : public Component {
public:
    /// The slots of `ovladani`.
    enum ControlSlot { kChairButton, kJoystick, kJumpButton, kCoolerButton, kPunchButton };
    /// The slots of `klipy`.
    enum ClipSlot { kScratchClip = 1, kDoubleScoreClip, kMoneyClip, kOtherMoneyClip, kSecretFoodClip };
    /// The slots of `pauseObj`.
    enum PauseSlot { kPauseMenu, kPauseButton };

    static void Describe(Type<kockaskript>& type);

    // life_cycle.cpp

    bool IsInitialized() const { return isInitialized; }
    Image* GetPunchButtonImage() const { return punchButtonImage; }

    // buttons.cpp

    /// "Pause": pauses or resumes.
    void pauza() { SetPauseState(!pause.pauzaBool); }
    /// Refused in a level's first moments and after its end. Time goes on; only the cat stands still.
    void SetPauseState(bool paused);
    bool IsPaused() const { return pause.pauzaBool; }
    void ShowPauseMenu(bool show);
    void ShowPauseButton(bool show);

    // jump.cpp

    /// "Jump start": one frame of charging.
    void zacatekSkok();
    /// "Jump": launches with the charge so far.
    void skok();
    /// The landing.
    void skok3();
    /// Ends a jump that a ride has cut short.
    void ResetJumpValues();
    void SetSkokSlider(float value);
    float GetSkokSliderValue() const { return jump.silaSkoku; }
    float GetLastJumpValue() const { return jump.lastJumpValue; }
    bool IsJumping() const { return jump.skokk; }
    bool IsFreeFall() const { return jump.isFreeFall; }
    float VerticalSpeed() const { return jump.verticalSpeed; }
    void OnTrampolineExit();
    /// Keeps the cat from walking up what it pushes.
    void OnCollisionToMovable();

    // rides.cpp

    /// Seats the cat on a carousel, a ceiling fan or a gramophone, or takes it off. `lookUp` is not used.
    void OnCarousel(bool key, Object* carousel, Carousels::Type type, bool lookUp);
    /// Jumps off a carousel, down to where the cat got on.
    void OnCarouselJumpOff();
    /// A vehicle seats the cat, which then neither walks nor jumps and sees through the vehicle's camera, or lets it
    /// off.
    void OnVehicle(bool key);
    bool IsOnCarousel() const { return rides.kolotoc; }
    bool IsJumpingOutOfCarousel() const { return rides.isJumpingOutOfCarousel; }
    /// Shows the ride's own camera in place of the one that follows the cat, or hands back to that.
    void EnableStaticCamera(bool key);

    // slides.cpp

    /// Starts or ends a slide: the flag, the cat's pose and the camera.
    void OnSlide(bool key);
    /// "Slide's end": the cat is at the foot, and is paid unless the slide was cut short.
    void skluzavkaKonec();
    bool IsSliding() const { return sliding.skluzavka; }

    // cut_scenes.cpp

    /// "Scratching".
    void skrabani(bool focusCameraAgainstHead);
    /// "Opening the water".
    void otevreniVody(bool facePlayer);
    void EatStart();
    void GetMoney();

    // level_score.cpp

    /// "Reward": for a prop knocked down, a television, a fire of candles, a boosted punch and a balloon.
    void odmena(int boostBonus);
    void odmenaTV();
    void odmenaVanoce();
    void odmenaBoostedPunch();
    void PopBaloon();

    // level_end.cpp

    void OnQuestsCompleted() { ukazKonec(); }
    /// "Show the end": ends the level and pays for it, once.
    void ukazKonec();
    /// Doubles the score and pays that as well, once.
    void doubleSkore();
    /// Offers a video that doubles the score.
    void showAdReward();
    void NextLevel();
    void tomenu();
    void StartCountdown();

    // skateboard.cpp

    /// "Get on the skateboard": the nearest one that the cat stands at.
    void nasednoutNaSkate();
    /// "Get off the skateboard": leaves it where the cat is.
    void sesednoutZeSkate();
    bool IsSkating() const { return skating.naSkatu; }

    // match.cpp

    /// The board that the cat rides last, as a networked cat tells the other players.
    struct BoardPose {
        std::string name;
        Vec3 position{0};
        float yaw = 0;
    };

    /// Starts the cat of this game's player in a match, which makes it after its level has loaded. It stays where
    /// the match puts it.
    void StartInMatch();
    /// Makes another player's cat a copy that only shows what its owner does.
    void ShortInitializationForRemotePlayerMP();
    bool IsInMatch() const { return inMatch; }
    bool IsMoving() const;
    BoardPose GetBoardPose() const { return boardPose; }
    void SetRemoteBoardPose(const BoardPose& pose) { boardPose = pose; }
    /// A copy shows the board that its owner has got on, and leaves the level's board where the owner got off.
    void RemoteOnSkateStart(std::string skateTag);
    void RemoteOnSkateEnd(Vec3 position);

    /// Whether the buttons are read.
    bool isActiveControl = true;
    /// "End": the level is over.
    bool konec = false;

private:
    struct Pause {
        /// Pausing is allowed.
        bool PauseMenuOn = false;
        /// The game is paused.
        bool pauzaBool = false;
    };

    struct Jump {
        static constexpr float kBaseSpeed = 6;

        /// "Jump strength": the charge, from 0 to 1.
        float silaSkoku = 0;
        float lastJumpValue = 0;
        /// A jump has been launched and has not landed.
        bool skokk = false;
        float jumpSpeedNew = kBaseSpeed;
        float verticalSpeed = 0;
        /// Runs from the launch until a landing may count.
        DurationTimer Jumptimer;
        bool jumpForcedDown = false;
        bool isFreeFall = false;
        bool trampoline = false;
        float lastTrampolineY = 0;
        bool isSlopeDefault = true;
    };

    /// The slots of `skateObjekty`.
    enum BoardSlot { kOwnBoard, kSceneBoard };

    struct Skating {
        static void Describe(Type<Skating>& type);

        /// The cat stands at a board and may get on.
        bool skate = false;
        /// "On the skateboard".
        bool naSkatu = false;
        /// Every board that the cat has stood at in this level.
        std::vector<Ref<Object>> skates;
        /// "Skateboard objects", by `BoardSlot`: the one under the cat's paws, and the one in the level that it rides.
        std::vector<Ref<Object>> skateObjekty;
        /// "Skateboard buttons": on, and off.
        std::vector<Ref<Object>> skateTlacitka;
        /// The tag of the board ridden.
        std::string SkateName = "Zadnyskate";
        /// Where the cat was a frame ago, for the sound of the wheels.
        Vec3 lastPosition{0};
    };

    struct Rides {
        static void Describe(Type<Rides>& type);

        /// "Carousel": the cat is seated on one.
        bool kolotoc = false;
        bool isJumpingOutOfCarousel = false;
        /// Where the cat got on.
        std::optional<Vec3> carouselExitPoint;
        Ref<Object> carousel;
        /// Where the moving object hung before it was seated.
        Ref<Object> formerParent;
        /// "Temporary parent": the seat made on the carousel for this ride, and taken away after it.
        Ref<Object> tempParent;
        /// "Camera": the ride's view, close behind the cat, that stands in for the one that follows it.
        Ref<Camera> kamera;
    };

    struct Sliding {
        static void Describe(Type<Sliding>& type);

        /// "Slide": the cat is on its way down one.
        bool skluzavka = false;
        /// "Without reward": the next slide's end pays nothing.
        bool bezOdmeny = true;
        /// "Ball": what the cat carries down with it, once in the level.
        Ref<Object> mic;
        bool parentMic = false;
        /// Where the ball hung before it was picked up.
        Ref<Object> micParent;
        RoutineId ride;
    };

    // life_cycle.cpp

    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
    void InitializeOnAwake();
    Routine InitializeOnStart();
    void TakeTouchControls();
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ShowControl(ControlSlot slot, bool show);
    void PlayClip(int slot);

    // buttons.cpp

    void Buttons();
    /// The use button scratches, or gets on a board or off it.
    void UseButton();
    void JumpButton();
    void OnApplicationPause(bool paused) override;

    // jump.cpp

    void ApplyGravity();
    void LandOrLaunch();
    void ProbeGround();
    void OnTrampolineEnter(const Object& trampoline);
    void SetSlopeLimitToDefault();

    // rides.cpp

    static void DescribeRides(Type<kockaskript>& type);

    // slides.cpp

    static void DescribeSlides(Type<kockaskript>& type);
    /// The top of a slide, or the dead zone that ends one, if that is what the cat has come into.
    void OnSlideTrigger(Object& trigger);
    Routine SlideDown(Ref<Object> slide, float seconds);
    /// Takes the first ball that the cat bumps into on the way down along with it.
    void CarryDownSlide(Object& other);
    void DropCarriedBall();

    // cut_scenes.cpp

    static void DescribeQuests(Type<kockaskript>& type);
    /// The end of the scratching.
    void skrabani2();
    /// "Closing the water".
    void zavreniVody();

    // contacts.cpp

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    void OnContact(const Contact& contact) override;
    void GreetPerson(const Object& person);
    /// Catching a balloon's string lets it fly away; leaping at the balloon pops it, for a reward.
    void TouchBalloon(const Object& part);
    /// Opens a gift, or breaks a decoration, that the cat has run into.
    void Unwrap(Object& thing, Collider& collider, bool gift);

    // skateboard.cpp

    static void DescribeSkating(Type<kockaskript>& type);
    static void DescribeMatch(Type<kockaskript>& type);
    /// Notes a board that the cat comes to or leaves, if it is one.
    void OnBoardTrigger(Object& board, bool entering);
    void OnBoardLeave();
    void SkateButtons();
    /// The wheels rumble as loud as the board rolls fast.
    void RollBoard();
    void ShowSkateButton(int slot, bool show);
    /// The nearest of them, or nothing.
    Object* GetClosest(const std::vector<Ref<Object>>& boards) const;

    // level_score.cpp

    static void DescribeScore(Type<kockaskript>& type);
    /// Adds to the level score, and in a match to the player's score in the room too.
    void Earn(int points, bool celebrate);
    void ScoreContact(Object& other);
    /// False for a carousel that pays no more, which ends all dealings with that trigger.
    bool ScoreTrigger(const Object& other);

    // level_end.cpp

    static void DescribeLevelEnd(Type<kockaskript>& type);
    void RunCountdown();
    /// Keeps the level's best stars.
    void setPlayerprefs(int stars);
    /// Writes the coin line.
    void updateLabel();
    void AskForInterstitial();
    Routine PlayLoading(std::string scene);

    /// The object that moves, with the character controller.
    Ref<Object> parentObj;
    /// The cat's own interface.
    Ref<Object> UIRoot;
    /// "Controls": the on-screen ones, by `ControlSlot`.
    std::vector<Ref<Object>> ovladani;
    std::vector<Ref<Object>> pauseObj;
    /// "Clips": sounds, by `ClipSlot`.
    std::vector<Asset<Sound>> klipy;
    /// "Jump slider": shows the charge.
    Ref<Slider> SliderSkok;
    float gravity = 2;

    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Ref<CatMovement> catMovement;
    Ref<Image> jumpButtonImage;
    Ref<Image> punchButtonImage;
    bool isInitialized = false;
    /// "Cooldown on people": one has just spoken.
    bool cooldownNaLidi = false;
    Pause pause;
    Jump jump;
    Rides rides;
    Sliding sliding;
    LevelScore score;
    LevelEnd end;
    Skating skating;
    BoardPose boardPose{"Zadnyskate"};
    bool inMatch = false;
};

}
