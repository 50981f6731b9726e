#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "core/StepHistory.h"
#include "core/TAxisData.h"
#include "core/TCelObj2D.h"
#include "core/TCenterMassObj.h"
#include "core/TMYPoint3D.h"
#include "core/TurningFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class BatchPath;
class IntegratorKernel;

// The live simulation: the bodies in set-up order, time, time step and G, the view state the drawing
// needs, the switches in force and the centre-of-mass marker. UI thread only, except that the background
// axes task reads ScaleFactor, OrFrac and the viewport size.
//
// Gravity: a_i = -sum_{j != i} G m_j (P_i - P_j) / |P_i - P_j|^3 (m/s^2), summed over j in list order.
class TCelObjCollection {
public:
    static constexpr int StepsPerTick = 1500;

    TCelObjCollection();
    ~TCelObjCollection();
    TCelObjCollection(const TCelObjCollection &) = delete;
    TCelObjCollection &operator=(const TCelObjCollection &) = delete;

    std::vector<TCelObj2D> AllCelObj;
    double Time = 0.0;           // s, always increases
    double DisplayedTime = 0.0;  // s, runs backwards while the orbits are reversed
    double DeltaT = 0.0;         // s
    double DeltaTConstant = 0.0; // s per m^1.5
    double G = DefaultG;         // m^3 kg^-1 s^-2
    float ArrowScaleCorrection = 1.0f;
    float WidthViewPort2D = 0.0f;   // pixels at initialisation
    float HeightViewPort2D = 0.0f;
    double ScaleFactor = 0.0;       // m shown across the viewport width
    float AccArrowScaleFactor = 0.0f;  // m per m/s^2; 0 asks for the computed default
    float VelArrowScaleFactor = 0.0f;  // m per m/s
    TPointF OrFrac{0.5f, 0.5f};
    float InterMedPosInterval = 0.0f;  // s between periodic drawings
    bool SecondViewport = false;
    float SecondViewportScale = 0.0f;  // m
    int32_t SecondViewportCentralBody = 0;
    bool SecondViewportTurning = false;  // the second view turns with its central body's primary
    int32_t CentralCelObj = -1;  // -1: the view origin is the centre of mass
    // The view turns so that the line from this body to the central body keeps pointing along +x
    // (TurningFrame.h); -1, or a central body that is this one or the centre of mass: it does not turn.
    int32_t FramePrimary = -1;
    TCenterMassObj CMObj;
    TMYPoint3D vCM;  // m/s, removed from all bodies at initialisation
    TCollectionOptions Options;
    bool ShowSomeOrbitData = false;
    std::vector<TCelObjData> CelObjDataList;
    bool SimFromFile = false;
    bool OrbitsReversed = false;
    IntegratorScheme Integrator = IntegratorScheme::Standard;
    double StartEnergy = 0.0;  // J, E0 of the readout's energy error (EnergyError.h)
    TAxisData AxisDataTime;
    TAxisData AxisDataPotEnergy;
    TAxisData AxisDataTotalEnergy;
    TAxisData AxisDataDist12;
    TAxisData AxisDataDist13;
    TAxisData AxisDataDist23;
    int32_t OrbitProjecIndicator = 0;

    void RemoveAllObjects();
    // Builds one body from texts (km, kg, m/s) and appends it; a "P+" value is relative to the body
    // added before. Throws std::invalid_argument on a text that is not a number.
    void AddCelObjToCollection(const TCelObjData &aObjData, NumberLocale locale);
    void Initialize(float W, float H);
    // 4 x the largest distance between two bodies (m); see LoneBodyScaleFactor when that is 0.
    void CalcScaleFactor();
    double LoneBodyScaleFactor() const;
    TMYPoint3D InitialCenterOfMass() const;
    void FindVelocityCenterOfMass();
    void AdjustVelocitiesToVelocityCM();
    bool OnlyMovementInXYPlane() const;
    // Display positions relative to the view origin, turned with FramePrimary, plus the drift VelCM x Time;
    // records one trail sample.
    void TransformPositionsToCentralBodyRelative(int32_t CentralBodyNr);
    // The same after a batch of steps whose points are in path (this collection's or, for the copies of
    // the second view, the main one's): before its end sample each trail gets the points where the body's
    // path in this view turned by more than TrailTurnDegrees since the point kept before, so that a trail
    // follows the path however long the time step.
    void TransformPositionsAlongBatch(int32_t CentralBodyNr, const BatchPath &path);
    static constexpr double TrailTurnDegrees = 3.0;
    // Notes where the start or periodic marks of this moment go: every non-central body that shows
    // periodic positions, and the centre-of-mass marker when it moves on screen with trails shown.
    void StoreMarks();
    bool MarkerMoves() const;
    // Forgets every trail and mark: each trail starts again from where its body is now. The set-up and
    // the time stay.
    void ClearTrails();
    // Body i's velocity (m/s) and acceleration (m/s^2) in the frame the view shows, as PosRelToCentralBody
    // moves: less the central body's, the velocity plus the drift VelCM.
    TMYPoint3D VelocityInView(size_t i) const;
    TMYPoint3D AccelerationInView(size_t i) const;
    // The arrow factors make the largest arrow in the view's frame a fixed share of the view (Arrows.h).
    void CalcAccelerationArrowScaleFactor();
    void CalcVelocityArrowScaleFactor();

    // The integrator, each step in this order: UpdateVelocities, UpdatePositions, UpdateAccelerations,
    // CheckForCollision.
    void FindInitialAccelerations();
    void UpdateVelocities();
    void UpdatePositions();
    void UpdateAccelerations();
    void FindDeltaTConstant();
    // dt = sqrt(rmin) x (5e-7 x DeltaTConstant x rmin) for the closest pair; with fewer than two bodies
    // rmin is the view width instead of 1e100, which would make dt^2 overflow for a light body.
    void FindDeltaT();
    // The first overlapping pair: lowest i with anything, then its lowest partner j (> i).
    bool CheckForCollision(int32_t &CollObj1, int32_t &CollObj2) const;
    // The variable step after a tick: FindDeltaT, except that a fourth-order run whose velocities were
    // reversed takes the steps of the ticks it retraces.
    void FindDeltaTAfterTick();
    // Negates every velocity; the displayed time then runs the other way. In the fourth-order mode the
    // following ticks retrace the ones before, with their own steps in variable-step mode.
    void ReverseOrbits();

    struct StepsResult {
        int stepsDone = 0;
        bool collided = false;
        int32_t collObj1 = -1;
        int32_t collObj2 = -1;
    };
    // Runs up to maxSteps steps of the integrator chosen, stopping right after the step whose collision
    // test hits. With the Standard integrator the same result, bit for bit, as calling the four operations
    // above maxSteps times; see IntegratorKernel.h for Symplectic4.
    StepsResult RunSteps(int maxSteps);
    // Where the bodies were every few steps of the last RunSteps.
    const BatchPath &LastBatchPath() const;

private:
    TMYPoint3D accelerationOf(size_t i) const;
    TMYPoint3D viewOrigin(int32_t CentralBodyNr) const;
    bool turnsWithPrimary(int32_t CentralBodyNr) const;
    // The view's turn at the end of the last step.
    FrameTurn viewTurn(int32_t CentralBodyNr) const;
    // Stores every body's display position at the end of a tick, counting it in TrailSamplesOfTick.
    void storeDisplayPositions(int32_t CentralBodyNr);
    // Stores where body i's path in the view turned within the batch; returns how many points it stored.
    int32_t storeTurns(size_t i, int32_t CentralBodyNr, const BatchPath &path);
    void FindCentralCelObj();
    void MakePaddedNames();

    std::unique_ptr<IntegratorKernel> m_kernel;  // scratch arrays reused from tick to tick
    StepHistory m_stepHistory;  // since Initialize
};
