-- @database VANTORIS

-- Contracts and price tables: ALFA (2001) under account 17, BETA (2003) under 18.
INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, IDtOpFiscal, SIT_REG) VALUES (40000, 17, 2001, 2001, 1, 'E'), (40010, 18, 2003, 2003, 2, 'E');

INSERT INTO adm_rh_funcionario_custo (CRS, TEC, vDESPESA, DT_INI, DT_FIM, SIT_REG) VALUES
 (1001, 'S', 3000.00, DATE_FORMAT(CURDATE(), '%Y-%m-01'), LAST_DAY(CURDATE()), 'E');

-- The industrialisation contract behind BETA's order OC-BETA-2802.
INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, IDtOpFiscal, SIT_REG) VALUES (280002, 18, 2003, 2003, 3, 'E');

-- BETA's contract of deferred labour (fiscal operation type 4).
INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, IDtOpFiscal, SIT_REG) VALUES (290007, 18, 2003, 2003, 4, 'E');
