-- @database VANTORIS

INSERT INTO COMPRA_PCFOR_OCF (NR_OCF, SPK, SIT_REG) VALUES (1, 770, 'E');

INSERT INTO COMPRA_SCPRA_IDTIPO (IDtSCPRA, TIPO_SCPRA, SIT_REG) VALUES (1, 'MATERIAL DE CONSUMO', 'E'), (2, 'SERVIÇOS', 'E');

INSERT INTO COMPRA_SCPRA (NR_SCPRA, TE, IDtSCPRA, CUS, DT_EM, HR_EM, SPK, STATUS_PEDIDO, JUSTIFICATIVA, DOE, SIT_REG) VALUES
 (1, 'SCPRA', 1, 1, CURDATE(), '10:00:00', 150, 'ABERTA', 'REPOSIÇÃO DE MATERIAL DE BANCADA', 10, 'E');

INSERT INTO COMPRA (RMR, TE, SIT_REG) VALUES (2003, 3, 'E');

-- The purchases of the receipt protocol screen's purchase RMRs, all for the resale stock.
INSERT INTO COMPRA (RMR, TE, SIT_REG) VALUES (230005, 1, 'E'), (230006, 1, 'E'), (230015, 1, 'E');

-- Purchases received under the receipt protocol's RMRs: waiting to be sent, and at stock.
INSERT INTO COMPRA (RMR, TE, SPK, SIT_REG) VALUES (260012, 1, 37, 'E'), (260013, 1, 38, 'E'), (260020, 1, 110, 'E'), (260022, 1, 110, 'E');

-- Protocol printouts: the purchase of RMR 250001, whose units go to the resale stock book.
INSERT INTO COMPRA (RMR, TE, SPK, SIT_REG) VALUES (250001, 1, 37, 'E');
